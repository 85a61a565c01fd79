/*
 * Turns a Bible word into a meaning by trying sources in a fixed order: the archaic table's own
 * gloss, the headword that table gives, the word itself, then each candidate of the form rules.
 * The first that yields a meaning ends the search. Dictionary attempts go through FromHeadword,
 * which parses the entries, chooses one and may call itself for a "See" target or the base of an
 * inflected form. That inner call passes follow as false, so the recursion is never more than one
 * level deep.
 */
#include "tools/levels/MeaningFinder.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "tools/levels/ArchaicForms.h"
#include "tools/levels/GcideEntry.h"

namespace {

// Headwords whose King James sense is not the dictionary's main one, and words its sense holds:
// the first entry with a sense holding them is taken, that sense first.
constexpr std::pair<std::string_view, std::string_view> KJV_SENSES[] = {
    {"ass", "quadruped"},        {"sore", "greatly"},         {"suffer", "to allow"},
    {"let", "to permit"},        {"meat", "food"},            {"quick", "alive"},
    {"conversation", "behavior"}, {"charity", "love"},        {"corn", "grain"},
    {"prevent", "to go before"}, {"trow", "to believe"},      {"careful", "full of care"},
    {"peculiar", "one's own"},   {"comfortable", "strengthening"}, {"carriage", "carried"},
    {"cunning", "skillful"},     {"communicate", "to share"}, {"wealth", "weal"},
    {"vex", "to trouble"},       {"coast", "border"},         {"mansion", "dwelling"},
    {"ghost", "spirit"},         {"virtue", "power"},         {"dearth", "scarcity"},
    {"apparel", "clothing"},     {"tell", "to count"},        {"room", "place"},
    {"not", "negation"},         {"must", "obliged"},         {"mountain", "large mass"},
    {"together", "in company"},  {"woman", "adult female"},   {"peace", "tranquillity"},
    {"land", "solid part"},      {"fire", "combustion"},      {"heart", "seat of the affections"},
    {"many", "considerable number"}, {"own", "belonging to"}, {"down", "lower place"},
    {"wife", "wedlock"},         {"congregation", "assembly of persons"}, {"keep", "to hold"},
    {"cut", "to separate"},      {"do", "to perform"},        {"shall", "as an auxiliary"},
    {"priest", "rites of sacrifice"}, {"may", "auxiliary verb"}, {"dwell", "permanent resident"},
    {"no", "not any"},           {"round", "on all sides"},
};

// Only text is lowered, so part must already be in lower case, as the senses in the table are. The
// match is on characters, not whole words.
bool Holds(std::string_view text, std::string_view part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           }) != text.end();
}

// An empty result means that no special sense is wanted. The match is exact, so a capitalised
// headword finds nothing.
std::string_view KjvSense(std::string_view headword) {
    for (const auto& [word, sense] : KJV_SENSES) {
        if (word == headword) return sense;
    }
    return {};
}

}  // namespace

std::optional<WordMeaning> MeaningFinder::Find(std::string_view word) const {
    // The table of archaic forms decides before the word's own entry: "art" is "be", not craft.
    const std::string_view irregular = ArchaicForms::Irregular(word);
    // A form without a gloss of its own takes its headword's ("mightest" is "might").
    std::string_view note = ArchaicForms::Note(word);
    if (note.empty() && !irregular.empty()) note = ArchaicForms::Note(irregular);
    if (!note.empty()) {
        return WordMeaning{std::string(word), std::string(irregular.empty() ? word : irregular),
                           std::string(note)};
    }
    // When the dictionary yields nothing under the table's headword, the search goes on with the
    // word's own spelling.
    if (!irregular.empty()) {
        if (auto meaning = FromHeadword(word, irregular, true)) return meaning;
    }
    if (auto meaning = FromHeadword(word, word, true)) return meaning;
    // The order of the candidates matters, since the first with a usable entry wins.
    for (const std::string& candidate : ArchaicForms::Candidates(word)) {
        if (auto meaning = FromHeadword(word, candidate, true)) return meaning;
    }
    return std::nullopt;
}

std::optional<WordMeaning> MeaningFinder::FromHeadword(std::string_view word,
                                                       std::string_view headword,
                                                       bool follow) const {
    std::optional<GcideEntry> chosen;
    const std::string_view kjvSense = KjvSense(headword);
    // The index also lists entries that only mention the word ("gold" finds Watch for its
    // "gold watch", "to" finds Foot): the word's own entries come first when it has any.
    std::vector<GcideEntry> entries;
    for (std::string_view text : dictionary.Entries(headword)) {
        GcideEntry entry = GcideEntry::Parse(text);
        // Entries without a usable definition go before the own-entry test below, so an empty own
        // entry cannot push out the others.
        if (!entry.Definition(WordMeaning::MAX_LENGTH).empty()) entries.push_back(std::move(entry));
    }
    if (std::any_of(entries.begin(), entries.end(),
                    [&](const GcideEntry& e) { return e.headword == headword; })) {
        std::erase_if(entries, [&](const GcideEntry& e) { return e.headword != headword; });
    }
    for (GcideEntry& entry : entries) {
        if (!kjvSense.empty()) {
            auto sense = std::find_if(entry.senses.begin(), entry.senses.end(),
                                      [&](const std::string& s) { return Holds(s, kjvSense); });
            if (sense != entry.senses.end() || (entry.senses.empty() && Holds(entry.header, kjvSense))) {
                // Brings the matching sense to the front and keeps the order of the rest: A, B, C
                // with a match on C becomes C, A, B.
                if (sense != entry.senses.end()) std::rotate(entry.senses.begin(), sense, sense + 1);
                // Replaces whatever an earlier entry put here, even one with more senses. If no
                // entry holds the sense, the ordinary ranking stands.
                chosen = std::move(entry);
                break;
            }
        }
        // A current entry with one sense beats an obsolete one with five. The strict comparison
        // leaves a tie with the earlier entry.
        const bool better =
            !chosen || (chosen->obsolete && !entry.obsolete) ||
            (chosen->obsolete == entry.obsolete && entry.senses.size() > chosen->senses.size());
        if (better) chosen = std::move(entry);
    }
    if (!chosen) return std::nullopt;
    if (!chosen->seeAlso.empty()) {
        // A second hop or an entry pointing at itself gives nothing, which lets Find try its next
        // candidate.
        if (!follow || chosen->seeAlso == headword) return std::nullopt;
        return FromHeadword(word, chosen->seeAlso, false);
    }
    WordMeaning meaning{std::string(word),
                        chosen->headword.empty() ? std::string(headword) : chosen->headword,
                        chosen->Definition(WordMeaning::MAX_LENGTH)};
    if (!chosen->formOf.empty() && follow && chosen->formOf != headword) {
        // Room for " - Say: " and at least a few words of the base's first sense.
        const std::string lead = " - " + chosen->formOf + ": ";
        // For "Say" the lead is 8 characters, so the meaning must leave at least 28 free. This
        // also keeps the unsigned subtraction for room from wrapping.
        if (meaning.meaning.size() + lead.size() + 20 <= WordMeaning::MAX_LENGTH) {
            if (auto base = FromHeadword(chosen->formOf, chosen->formOf, false)) {
                const size_t room = WordMeaning::MAX_LENGTH - meaning.meaning.size() - lead.size();
                std::string sense = base->meaning;
                // Keeps the first numbered sense only: in "1. To utter. 2. To tell." the second
                // marker is found at 12, so 9 characters from position 3 give "To utter."
                if (sense.rfind("1. ", 0) == 0) {
                    const size_t two = sense.find(" 2. ");
                    sense = sense.substr(3, two == std::string::npos ? std::string::npos : two - 3);
                }
                meaning.meaning += lead + GcideEntry::Clip(sense, room);
            }
        }
    }
    return meaning;
}
