/*
 * Loads a Strong's-numbered Bible and two dictionaries through libsword and answers lookups by
 * verse and by number. Open has to succeed first: it picks the modules, runs the raw markup of the
 * verses through ParseOsis, which has Number shorten the lemmas, and stores the words under a
 * packed key. After that Verse answers from memory, while Entry and Entries still read the
 * dictionary modules. Those two are const, yet they move the position of modules they share, so
 * one call's reading must end before another's begins.
 */
#include "tools/levels/SwordBible.h"

#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

#include <cctype>
#include <charconv>
#include <filesystem>
#include <set>

#include "tools/levels/StrongsEntry.h"

namespace {

// The module's name of one of the elements whose content is no verse text.
bool Skipped(std::string_view tag) {
    return tag == "note" || tag == "title";
}

// The tag name of an element's opening or closing markup ("<w lemma=...>" gives "w").
std::string_view TagName(std::string_view tag) {
    size_t start = tag.size() > 1 && tag[1] == '/' ? 2 : 1;
    size_t end = start;
    while (end < tag.size() && std::isalpha(static_cast<unsigned char>(tag[end]))) ++end;
    return tag.substr(start, end - start);
}

// The value of an attribute of an opening tag, or empty.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    // The leading space makes the name match whole, so asking for "lemma" does not hit the tail of
    // a longer attribute name.
    const std::string wanted = " " + std::string(name) + "=\"";
    const size_t at = tag.find(wanted);
    if (at == std::string_view::npos) return {};
    const size_t start = at + wanted.size();
    const size_t end = tag.find('"', start);
    return end == std::string_view::npos ? std::string_view() : tag.substr(start, end - start);
}

}  // namespace

// Defined here because the header only forward-declares SWMgr, and the unique_ptr needs the
// complete type to delete it.
SwordBible::SwordBible() = default;
SwordBible::~SwordBible() = default;

bool SwordBible::Fail(std::string why) {
    error = std::move(why);
    return false;
}

// Parsing the digits as a number drops the padding: "strong:H04872" loses its prefix, 04872 reads
// as 4872, and the result is "H4872". The digits must run to the end and be above zero, so a
// trailing letter or "H0" gives an empty string.
std::string SwordBible::Number(std::string_view lemma) {
    constexpr std::string_view PREFIX = "strong:";
    if (lemma.substr(0, PREFIX.size()) != PREFIX) return {};
    lemma.remove_prefix(PREFIX.size());
    if (lemma.size() < 2 || (lemma[0] != 'H' && lemma[0] != 'G')) return {};
    int value = 0;
    const auto [end, ec] = std::from_chars(lemma.data() + 1, lemma.data() + lemma.size(), value);
    if (ec != std::errc() || end != lemma.data() + lemma.size() || value <= 0) return {};
    return std::string(1, lemma[0]) + std::to_string(value);
}

std::vector<SwordBible::Word> SwordBible::ParseOsis(std::string_view markup) {
    std::vector<Word> words;
    std::vector<std::vector<std::string>> lemmas;  // the open <w> elements' numbers
    int skipping = 0;                              // depth inside notes and titles
    std::string word;
    // Ends the current word. Inside a note or title it is dropped but still cleared, so its
    // letters cannot run into the text that follows.
    auto end = [&] {
        if (word.empty()) return;
        if (skipping == 0) {
            words.push_back({word, lemmas.empty() ? std::vector<std::string>{} : lemmas.back()});
        }
        word.clear();
    };
    for (size_t i = 0; i < markup.size(); ++i) {
        const char c = markup[i];
        if (c == '<') {
            // This comes before the tag is acted on, because the word belongs to the element and
            // skipping depth in force before the tag.
            end();
            const size_t close = markup.find('>', i);
            if (close == std::string_view::npos) break;
            const std::string_view tag = markup.substr(i, close - i + 1);
            i = close;
            const bool closing = tag.size() > 1 && tag[1] == '/';
            const bool empty = tag.size() > 2 && tag[tag.size() - 2] == '/';
            const std::string_view name = TagName(tag);
            // A self-closing element has no closing tag to undo it, so counting or pushing it
            // would leave the depth or the stack unbalanced.
            if (empty) continue;
            if (Skipped(name)) {
                skipping += closing ? -1 : 1;
                // A stray closing tag must not leave the depth negative: end() keeps words only at
                // exactly zero.
                if (skipping < 0) skipping = 0;
            } else if (name == "w") {
                if (closing) {
                    if (!lemmas.empty()) lemmas.pop_back();
                } else {
                    std::vector<std::string> numbers;
                    std::string_view lemma = Attribute(tag, "lemma");
                    // One element may render several original words: "strong:H0853 strong:H01254"
                    // gives H853 and H1254. Pieces that Number rejects are passed over.
                    while (!lemma.empty()) {
                        const size_t space = lemma.find(' ');
                        const std::string number = Number(lemma.substr(0, space));
                        if (!number.empty()) numbers.push_back(number);
                        lemma = space == std::string_view::npos ? std::string_view()
                                                                : lemma.substr(space + 1);
                    }
                    // Pushed even when no number was found, so that the closing tag pops this
                    // element's entry and not an outer one's.
                    lemmas.push_back(std::move(numbers));
                }
            }
            continue;
        }
        // Splits on the same ASCII letters as VerseAligner::Words, so both sides cut "God's" into
        // "god" and "s" and can be compared for equality.
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            end();
        }
    }
    end();
    return words;
}

bool SwordBible::Open(const std::string& folder) {
    if (!std::filesystem::is_directory(std::filesystem::path(folder) / "mods.d")) {
        return Fail(folder + ": no SWORD module folder (mods.d) there");
    }
    // Only the folder's own modules: no user or system configuration is read beside them.
    manager = std::make_unique<sword::SWMgr>(folder.c_str(), true, nullptr, false, false);
    sword::SWModule* bible = nullptr;
    for (const auto& [name, module] : manager->getModules()) {
        const std::string type = module->getType();
        if (type == "Biblical Texts" && !bible) {
            const sword::ConfigEntMap& config = module->getConfig();
            // A module's configuration can repeat the Feature key, so the whole range is searched.
            // A Bible without the numbers leaves the pointer null and the search goes on to the
            // next module.
            for (auto it = config.lower_bound("Feature"); it != config.upper_bound("Feature"); ++it) {
                if (it->second == "StrongsNumbers") bible = module;
            }
        }
        if (std::string(name.c_str()) == "StrongsHebrew") hebrew = module;
        if (std::string(name.c_str()) == "StrongsGreek") greek = module;
    }
    if (!bible) return Fail(folder + ": no Bible with Strong's numbers (sword-text-kjv)");
    if (!hebrew || !greek) {
        return Fail(folder + ": no Strong's dictionaries (sword-dict-strongs-hebrew, -greek)");
    }
    sword::VerseKey* key = dynamic_cast<sword::VerseKey*>(bible->createKey());
    if (!key) return Fail(folder + ": the Bible module has no verse keys");
    // createKey leaves the key to its caller to delete; this frees it on return.
    std::unique_ptr<sword::VerseKey> owned(key);
    key->setIntros(false);
    bible->setKey(*key);
    for ((*bible) = sword::TOP; !bible->popError(); (*bible)++) {
        const auto* at = dynamic_cast<const sword::VerseKey*>(bible->getKey());
        // Chapter 0 and verse 0 stand for introductions and headings, not verse text.
        if (!at || at->getVerse() == 0 || at->getChapter() == 0) continue;
        // Books are counted from 1 within each testament, so the 39 Old Testament books are added
        // for the New: Matthew is 1 + 39 = 40, Revelation 27 + 39 = 66.
        const int32_t world = at->getBook() + (at->getTestament() == 2 ? 39 : 0);
        verses[Key(world, at->getChapter(), at->getVerse())] = ParseOsis(bible->getRawEntry());
    }
    if (verses.empty()) return Fail(folder + ": the Bible module holds no verse");
    return true;
}

const std::vector<SwordBible::Word>* SwordBible::Verse(int32_t world, int32_t chapter,
                                                       int32_t verse) const {
    // Key gives chapter and verse ten bits each. A verse of 1024 would spill into the chapter's
    // bits, making 2:1024 the same key as 3:0.
    if (world < 1 || chapter < 1 || verse < 1 || chapter >= 1024 || verse >= 1024) return nullptr;
    const auto found = verses.find(Key(world, chapter, verse));
    return found == verses.end() ? nullptr : &found->second;
}

std::optional<OriginalWord> SwordBible::Entry(std::string_view number) const {
    if (number.size() < 2) return std::nullopt;
    sword::SWModule* dictionary = number[0] == 'H' ? hebrew : number[0] == 'G' ? greek : nullptr;
    if (!dictionary) return std::nullopt;
    std::string key(number.substr(1));
    // The dictionary keys are five digits wide, so "H4872" is looked up as "04872"; without the
    // zeros the comparison below would fail.
    if (key.size() < 5) key.insert(0, 5 - key.size(), '0');
    dictionary->setKey(key.c_str());
    // Reading lands the key on the entry found, the nearest one when the wanted one is missing.
    const std::string markup = dictionary->getRawEntry();
    if (std::string(dictionary->getKeyText()) != key) return std::nullopt;
    OriginalWord entry = StrongsEntry::Parse(number, markup);
    if (entry.word.empty() && entry.definition.empty()) return std::nullopt;
    return entry;
}

// Results come in dictionary order, Hebrew before Greek, whatever the order of the input. Repeated
// numbers give one entry, and numbers not found are left out without an error.
std::vector<OriginalWord> SwordBible::Entries(const std::vector<std::string>& numbers) const {
    std::vector<OriginalWord> entries;
    for (const char language : {'H', 'G'}) {
        sword::SWModule* dictionary = language == 'H' ? hebrew : greek;
        std::set<int> wanted;
        for (const std::string& number : numbers) {
            // Expects numbers in the form Number returns; stoi throws when no digit follows the
            // letter.
            if (number.size() > 1 && number[0] == language) wanted.insert(std::stoi(number.substr(1)));
        }
        if (wanted.empty()) continue;
        for ((*dictionary) = sword::TOP; !dictionary->popError(); (*dictionary)++) {
            const std::string markup = dictionary->getRawEntry();
            const std::string key = dictionary->getKeyText();
            int value = 0;
            // Keys are compared by value, so their zero padding does not matter here; a key that
            // is not wholly digits is passed over.
            const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
            if (ec != std::errc() || end != key.data() + key.size() || !wanted.count(value)) continue;
            const std::string number = std::string(1, language) + std::to_string(value);
            OriginalWord entry = StrongsEntry::Parse(number, markup);
            if (!entry.word.empty() || !entry.definition.empty()) entries.push_back(std::move(entry));
        }
    }
    return entries;
}
