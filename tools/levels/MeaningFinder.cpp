/*
 * Tries the word's own spelling first, then the candidate spellings in their given order, and
 * stops at the first one that yields a meaning. Each try parses the entries under one headword,
 * keeps the best and may look up one more headword, for a cross-reference or a base form. That
 * second lookup has follow off, so it can't start a third and circular references end.
 */
#include "tools/levels/MeaningFinder.h"

#include "tools/levels/ArchaicForms.h"
#include "tools/levels/GcideEntry.h"

std::optional<WordMeaning> MeaningFinder::Find(std::string_view word) const {
    if (auto meaning = FromHeadword(word, word, true)) return meaning;
    for (const std::string& candidate : ArchaicForms::Candidates(word)) {
        if (auto meaning = FromHeadword(word, candidate, true)) return meaning;
    }
    return std::nullopt;
}

std::optional<WordMeaning> MeaningFinder::FromHeadword(std::string_view word,
                                                       std::string_view headword,
                                                       bool follow) const {
    std::optional<GcideEntry> chosen;
    for (std::string_view text : dictionary.Entries(headword)) {
        GcideEntry entry = GcideEntry::Parse(text);
        // An entry with no definition text is dropped before the comparison, even if it refers to
        // another headword.
        if (entry.Definition(WordMeaning::MAX_LENGTH).empty()) continue;
        // An obsolete entry with five senses loses to a current one with a single sense, whichever
        // comes first. The strict > keeps the earlier entry on a tie.
        const bool better =
            !chosen || (chosen->obsolete && !entry.obsolete) ||
            (chosen->obsolete == entry.obsolete && entry.senses.size() > chosen->senses.size());
        if (better) chosen = std::move(entry);
    }
    if (!chosen) return std::nullopt;
    if (!chosen->seeAlso.empty()) {
        if (!follow || chosen->seeAlso == headword) return std::nullopt;
        return FromHeadword(word, chosen->seeAlso, false);
    }
    WordMeaning meaning{std::string(word),
                        chosen->headword.empty() ? std::string(headword) : chosen->headword,
                        chosen->Definition(WordMeaning::MAX_LENGTH)};
    if (!chosen->formOf.empty() && follow && chosen->formOf != headword) {
        // Room for " - Say: " and at least a few words of the base's first sense.
        const std::string lead = " - " + chosen->formOf + ": ";
        // The 20 spare characters also keep room - 3 below from wrapping around, as size_t is
        // unsigned.
        if (meaning.meaning.size() + lead.size() + 20 <= WordMeaning::MAX_LENGTH) {
            if (auto base = FromHeadword(chosen->formOf, chosen->formOf, false)) {
                const size_t room = WordMeaning::MAX_LENGTH - meaning.meaning.size() - lead.size();
                std::string sense = base->meaning;
                // From "1. To speak. 2. To tell." the second number is found at 12, so nine
                // characters from position 3 remain: "To speak."
                if (sense.rfind("1. ", 0) == 0) {
                    const size_t two = sense.find(" 2. ");
                    sense = sense.substr(3, two == std::string::npos ? std::string::npos : two - 3);
                }
                if (sense.size() > room) {
                    // Searching back from room - 3 leaves space for the three dots.
                    const size_t cut = sense.rfind(' ', room - 3);
                    sense = sense.substr(0, cut == std::string::npos ? room - 3 : cut) + "...";
                }
                meaning.meaning += lead + sense;
            }
        }
    }
    return meaning;
}
