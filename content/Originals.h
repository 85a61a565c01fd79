#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/OriginalWord.h"

namespace engine {
class ResourcePack;
}

// The original words of the verses: which Strong's entry (OriginalWord) a word of a level's
// verse renders, built at pack-build time from the Strong's-numbered text. Three families:
// - "Originals/Words" (type "OriginalDefaults"): each verse word's usual numbers in the Old
//   Testament and in the New, one line "word H430 G2316" per word ("-" for none, several
//   numbers joined by ",");
// - "Originals/Levels/World_W" (type "VerseOriginals"): per level of the book the words whose
//   numbers in that verse differ from their usual ones, one line "subWorld:level word=H1,H2
//   word2=" (nothing after "=" when the word renders none there);
// - "Originals/Entries/H4" (type "OriginalWordBlock"): the entries of the numbers 4000-4999
//   of the Hebrew (H) or Greek (G) dictionary that occur, a JSON array of entries, each an
//   array [number, word, transliteration, pronunciation, definition, renderings].
// Records are a book or a thousand entries each: the pack's rows spill into pages of their own
// past about a kilobyte, so a few big records take far less room than many middling ones.
// A pack built without the Strong's modules holds none, and every lookup finds nothing.
class Originals {
  public:
    static constexpr std::string_view WORDS_PATH = "Originals/Words";
    static constexpr std::string_view WORDS_TYPE = "OriginalDefaults";
    static constexpr std::string_view LEVELS_PREFIX = "Originals/Levels/";
    static constexpr std::string_view LEVELS_TYPE = "VerseOriginals";
    static constexpr std::string_view ENTRIES_PREFIX = "Originals/Entries/";
    static constexpr std::string_view ENTRIES_TYPE = "OriginalWordBlock";
    // The build's alignment counts, JSON {"verses", "versesMissing", "words", "aligned",
    // "tagged", "entries"}, for velmora-levels stats.
    static constexpr std::string_view ALIGNMENT_PATH = "Originals/Alignment";
    static constexpr std::string_view ALIGNMENT_TYPE = "OriginalsAlignment";

    // Numbers per word (lower case), as the records hold them.
    using WordNumbers = std::map<std::string, std::vector<std::string>, std::less<>>;
    // A word's usual numbers in the Old and in the New Testament.
    struct Usual {
        std::vector<std::string> old;
        std::vector<std::string> young;
    };
    using UsualWords = std::map<std::string, Usual, std::less<>>;
    // The first world of the New Testament (Matthew).
    static constexpr int32_t NEW_TESTAMENT = 40;

    // The original words of a word (any case; see Meanings::Key) in the verse of a level of the
    // game's pack, in the order the verse gives them; empty when there are none.
    static std::vector<OriginalWord> ForWord(int32_t world, int32_t subWorld, int32_t level,
                                             std::string_view word);
    // The same from a given pack (no cache).
    static std::vector<OriginalWord> ForWord(const engine::ResourcePack& pack, int32_t world,
                                             int32_t subWorld, int32_t level,
                                             std::string_view key);
    // The usual numbers of a word in a book (world) in a pack, empty when it has none.
    static std::vector<std::string> UsualNumbers(const engine::ResourcePack& pack, int32_t world,
                                                 std::string_view key);
    // The entry of a number in a pack, or nothing.
    static std::optional<OriginalWord> Entry(const engine::ResourcePack& pack,
                                             std::string_view number);

    // A level of a book: its subworld and index.
    using Place = std::pair<int32_t, int32_t>;
    // The record paths.
    static std::string LevelsPath(int32_t world);
    static std::string EntriesPath(std::string_view number);
    // The record data of the usual numbers, and read back (nothing when malformed).
    static std::string WordsData(const UsualWords& words);
    static std::optional<UsualWords> ParseWords(std::string_view data);
    // An entry's stored form and read back (nothing when malformed).
    static nlohmann::json EntryJson(const OriginalWord& entry);
    static std::optional<OriginalWord> ParseEntry(const nlohmann::json& json);
    // The record data of a book's differences (level -> words), and read back.
    static std::string LevelsData(const std::map<Place, WordNumbers>& levels);
    static std::optional<std::map<Place, WordNumbers>> ParseLevels(std::string_view data);
};
