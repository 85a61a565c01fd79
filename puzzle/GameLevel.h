#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The level record: the text of one verse or of two verses, and the word lists cut from it.
// The level-building step fills it through the setters; the running game only reads it. The
// regular words (2 to 7 characters) are the puzzle's hidden words and alone feed the letter
// pool; short (0 or 1) and long (8 or more) words are kept apart. Two processings exist: the
// two-verse one (SetFirstVerse / SetSecondVerse), which the shipped records use, and the
// single-verse one (SetVerse), which fills the word lists and `verse` only.
class GameLevel {
  public:
    // The record's type name in the resource pack, for the whole record as JSON.
    static constexpr std::string_view TYPE = "GameLevel";
    // The type name of the compact stored form, which holds only what cannot be derived: the
    // verse numbers and lines, as a JSON array [firstVerseID, firstVerse] or [firstVerseID,
    // firstVerse, secondVerseID, secondVerse]. Reading it runs the two-verse processing again,
    // which gives the very record the level-building step made.
    static constexpr std::string_view VERSES_TYPE = "GameLevelVerses";

    // Letter counts in the order each character (a Unicode code point) was first added.
    using CharCountPairs = std::vector<std::pair<char32_t, int>>;

    // 0-based number of the first verse within its chapter.
    int32_t firstVerseID = 0;
    // Text of the first verse, reference included.
    std::string firstVerse;
    // 0-based number of the second verse.
    int32_t secondVerseID = 0;
    // Text of the second verse; empty for a one-verse level.
    std::string secondVerse;
    // The letter pool of the regular words.
    std::string allLettersString;
    // The hidden words joined with "|".
    std::string regularWordsString;
    // The long words joined with "|".
    std::string longWordsString;
    // The short words joined with "|".
    std::string shortWordsString;
    // Carried by the record; nothing writes or reads it.
    std::string validWords;
    // Work field of the single-verse processing; afterwards the same list as regularWordsString.
    std::string verse;
    // The tokens of the processed text, in order, empty tokens included.
    std::vector<std::string> words;

    // The hidden words, in order: regularWordsString split at its bars (empty pieces dropped).
    std::vector<std::string> RegularWords() const;
    // Stores verse and runs the single-verse processing.
    void SetVerse(std::string verse);
    // Stores the first verse and its id, runs the two-verse processing into regularWordsString.
    void SetFirstVerse(int32_t id, std::string verse);
    // Stores the second verse and its id, runs the two-verse processing into regularWordsString.
    void SetSecondVerse(int32_t id, std::string verse);
    // The single-verse processing of `verse`.
    void ProcessVerse();
    // The two-verse processing of firstVerse and secondVerse; returns the regular-word list.
    std::string ProcessVerseByTwo();
    // Merges one regular word into the letter counts: each character's count becomes the larger
    // of its count and the word's count of it; new characters are appended.
    static void ProcessWord(CharCountPairs& charCountPairs, std::string_view word);
    // Every character of the table, repeated by its count, in table order.
    static std::string GetLetterPool(const CharCountPairs& charCountPairs);

    // True when the level holds two verses.
    bool IsTwoVerse() const { return !secondVerse.empty(); }

    // The compact stored form of a record built by the two-verse processing (VERSES_TYPE).
    std::string ToVerses() const;
    // The record a compact stored form gives; nothing when the text is not one.
    static std::optional<GameLevel> FromVerses(std::string_view data);

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(GameLevel, firstVerseID, firstVerse, secondVerseID,
                                                secondVerse, allLettersString, regularWordsString,
                                                longWordsString, shortWordsString, validWords,
                                                verse, words)

  private:
    // Splits the processed text at its spaces into `words` and sorts the tokens into the three
    // lists; fills the pool and the long and short lists and returns the regular list joined
    // with "|".
    std::string ClassifyWords(std::string_view text);
};
