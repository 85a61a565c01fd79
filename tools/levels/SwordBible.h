#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/OriginalWord.h"

namespace sword {
class SWMgr;
class SWModule;
}  // namespace sword

// The Strong's-numbered King James text and the Strong's Hebrew and Greek dictionaries of the
// SWORD project (Debian's sword-text-kjv, sword-dict-strongs-hebrew and -greek), read through
// libsword from a module folder ("/usr/share/sword", the one holding mods.d). The text's verses
// are read once, each as its words in order with the Strong's numbers of the word they render
// (words the translators added have none); footnotes and psalm titles are left out.
class SwordBible {
  public:
    // One word of a tagged verse: lower-case letters, and its Strong's numbers ("H7225").
    struct Word {
        std::string text;
        std::vector<std::string> numbers;
    };

    SwordBible();
    ~SwordBible();
    SwordBible(const SwordBible&) = delete;
    SwordBible& operator=(const SwordBible&) = delete;

    // Opens the modules in a folder and reads every verse of the text; false with Error() when
    // the folder holds no Strong's-numbered Bible or either dictionary.
    bool Open(const std::string& folder);
    // What went wrong.
    const std::string& Error() const { return error; }
    // The words of a verse (world 1-66), or nullptr when the text lacks it.
    const std::vector<Word>* Verse(int32_t world, int32_t chapter, int32_t verse) const;
    // Verses read.
    size_t VerseCount() const { return verses.size(); }
    // The dictionary entry of a number ("H4872", "G2967"), or nothing when it has none.
    std::optional<OriginalWord> Entry(std::string_view number) const;
    // The entries of a sorted list of numbers that the dictionaries hold, read in one pass
    // through each dictionary (far cheaper than looking each up).
    std::vector<OriginalWord> Entries(const std::vector<std::string>& numbers) const;

    // The words of a verse's OSIS markup (as the module stores it).
    static std::vector<Word> ParseOsis(std::string_view markup);
    // "H4872" for the markup's lemma "strong:H04872"; empty for anything else.
    static std::string Number(std::string_view lemma);

  private:
    static uint32_t Key(int32_t world, int32_t chapter, int32_t verse) {
        return static_cast<uint32_t>(world) << 20 | static_cast<uint32_t>(chapter) << 10 |
               static_cast<uint32_t>(verse);
    }
    bool Fail(std::string why);

    std::unique_ptr<sword::SWMgr> manager;
    sword::SWModule* hebrew = nullptr;
    sword::SWModule* greek = nullptr;
    std::unordered_map<uint32_t, std::vector<Word>> verses;
    std::string error;
};
