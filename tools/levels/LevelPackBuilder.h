#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/DailyVerseList.h"
#include "content/LevelCounter.h"
#include "content/WordCollection.h"
#include "content/WordMeaning.h"
#include "engine/storage/ResourcePack.h"
#include "puzzle/GameLevel.h"
#include "tools/levels/KjvText.h"
#include "tools/levels/SwordBible.h"

// Builds the level pack from the King James text and a word list: the catalogue "levels", one
// GameLevel record per level, and the two word-list families "Database/bible/" + n and
// "Database/dict/" + n for n = 2 to 7. Within each chapter a verse starts a level and, when it
// alone gives fewer than 4 hidden words, takes the next verse of the chapter with it. World 0,
// the introduction, holds Genesis 1:1 and Psalm 23:1 as one-level subworlds. The verses of the
// day (DailyVerses) that the text holds go into "VerseOfTheDay"; with a dictionary in the dictd
// format (SetDefinitions) every word of the verses (the hidden words of the bible lists and the
// longer ones) that has a meaning gets one, stored in blocks of words sharing their first two
// letters (WordMeaningBlock: each distinct text once, the words pointing at it). With the SWORD
// modules (SetOriginals) every verse is aligned with the Strong's-numbered text (VerseAligner)
// and each level's words get their Strong's numbers, stored as each word's usual numbers and
// per chapter the levels' differences, with the dictionary entries that occur (Originals). The
// level records and word lists are the same either way. The pack is checked before it is put
// in place; a pack breaking a rule the game relies on is refused.
class LevelPackBuilder {
  public:
    // Shortest and longest hidden word.
    static constexpr int32_t MIN_WORD = 2;
    static constexpr int32_t MAX_WORD = 7;
    // A verse with fewer hidden words than this takes the next verse of its chapter with it.
    static constexpr size_t MIN_WORDS_ALONE = 4;
    // Most worlds and subworlds the game's progress files have room for.
    static constexpr int32_t MAX_WORLDS = 67;
    static constexpr int32_t MAX_SUBWORLDS = 1191;
    // Longest definition of an original word stored, in bytes: room for nearly every definition
    // whole (99% are shorter), the rest ended at a clause.
    static constexpr size_t DEFINITION_LENGTH = 200;
    // Longest list of its King James renderings stored, in bytes.
    static constexpr size_t RENDERINGS_LENGTH = 100;

    // One level record with its resource path.
    struct Level {
        int32_t world = 0;
        int32_t subWorld = 0;
        std::string path;
        GameLevel record;
    };

    // Reads the text and the dictionary, builds and checks everything and writes the pack to
    // outFile (through a temporary file, so a failure leaves no partial pack). False with
    // Error() on any failure.
    bool Build(const std::string& kjvFile, const std::string& dictFile, const std::string& outFile);
    // Names the dictd dictionary (either of its files) the meanings are taken from; empty (the
    // default) builds a pack without meanings.
    void SetDefinitions(std::string file) { definitionsFile = std::move(file); }
    // Names the folder of the SWORD modules ("/usr/share/sword") the original words are taken
    // from; empty (the default) builds a pack without them.
    void SetOriginals(std::string folder) { originalsFolder = std::move(folder); }
    // What went wrong.
    const std::string& Error() const { return error; }

    // How the verses met the Strong's-numbered text (all zero without it).
    struct Alignment {
        size_t verses = 0;         // verses of ours compared
        size_t versesMissing = 0;  // of them, verses the tagged text lacks
        size_t words = 0;          // words of those verses
        size_t aligned = 0;        // words matched with a word of the tagged text
        size_t tagged = 0;         // words matched that got an original word
        size_t entries = 0;        // dictionary entries stored
    };
    // The alignment's counts.
    const Alignment& AlignmentCounts() const { return alignment; }

    // The catalogue built.
    const LevelCounter& Catalogue() const { return catalogue; }
    // The level records built, in catalogue order.
    const std::vector<Level>& Levels() const { return levels; }
    // The meanings built, in word order (none without a dictionary).
    const std::vector<WordMeaning>& Meanings() const { return meanings; }
    // Distinct words of the verses (of 2 letters or more) the meanings were looked for.
    size_t VerseWordCount() const { return verseWordCount; }
    // The distinct words of the levels' verses, hidden and long ones, sorted.
    std::vector<std::string> VerseWords() const;
    // The words the text writes only capitalised (KjvText::Names), which get no dictionary
    // meaning; filled with the meanings.
    const std::vector<std::string>& Names() const { return names; }
    // The verses of the day found in the text.
    const DailyVerseList& VersesOfTheDay() const { return daily; }

  private:
    // One chapter of the books: its verses, and once made its levels and their records.
    struct Chapter {
        size_t begin = 0;  // [begin, end) of the text's verses
        size_t end = 0;
        std::vector<Level> levels;
        // Path and stored data of each level, in path order, for the pack.
        std::vector<std::pair<std::string, std::string>> records;
        // What is wrong with its first faulty level (CheckLevel), or the empty text.
        std::string problem;
        // Set, and waiters woken, once levels and records are filled.
        std::atomic<bool> made{false};
    };

    // Reads the text and, beside it, the dictionary.
    bool ReadInputs(const std::string& kjvFile, const std::string& dictFile);
    bool ReadBible(const std::string& file);
    // False with why set when the dictionary cannot be read (runs beside ReadBible, so it leaves
    // error alone).
    bool ReadDictionary(const std::string& file, std::string& why);
    // Makes the introduction's levels and lays out the books' chapters and their write order.
    void PlanLevels();
    // Makes and checks (CheckLevel) every chapter's levels on all cores, in write order, and
    // then puts them into levels and the catalogue in the text's order.
    void MakeLevels();
    void MakeBibleLists();
    // False with why set when the dictionary cannot be read (error stays that of the checks).
    bool MakeMeanings(std::string& why);
    void MakeVersesOfTheDay();
    // Aligns every level's verses with the tagged text and makes the originals' records.
    void MakeOriginals();
    bool Check();
    // What is wrong with one level, or the empty text.
    static std::string CheckLevel(const Level& level);
    // Puts the level records into the pack in path order, each chapter as soon as it is made
    // (runs beside MakeLevels); false when writing failed.
    bool PutLevels(engine::ResourcePack::Writer& writer);
    // One record for the pack.
    struct PackRecord {
        std::string path;
        std::string_view type;
        std::string data;
    };
    // The word lists, the meanings, the catalogue and the verses of the day as records.
    std::vector<PackRecord> OtherRecords() const;
    // Puts records into the pack; false when writing failed.
    static bool PutRecords(engine::ResourcePack::Writer& writer,
                           const std::vector<PackRecord>& records);
    bool Fail(std::string why);

    KjvText text;
    std::array<std::vector<std::string>, MAX_WORD + 1> dictWords;
    std::array<std::vector<std::string>, MAX_WORD + 1> bibleWords;
    LevelCounter catalogue;
    std::vector<Level> levels;
    // The introduction's level records (path, data), which come first in path order, and what
    // is wrong with its first faulty level.
    std::vector<std::pair<std::string, std::string>> introRecords;
    std::string introProblem;
    // The books' chapters in the text's order, and their indices in the pack's path order (the
    // order the pack takes records fastest).
    std::vector<Chapter> chapters;
    std::vector<size_t> writeOrder;
    std::string definitionsFile;
    std::string originalsFolder;
    SwordBible sword;
    // The entries of the numbers the tagged text uses (read beside the levels).
    std::map<std::string, OriginalWord> swordEntries;
    Alignment alignment;
    // The originals' records, made by MakeOriginals.
    std::vector<std::pair<std::string, std::string>> originalsWords;  // path, data
    std::vector<std::pair<std::string, std::string>> originalsLevels;
    std::vector<std::pair<std::string, std::string>> originalsEntries;
    std::vector<WordMeaning> meanings;
    std::vector<std::string> names;
    size_t verseWordCount = 0;
    DailyVerseList daily;
    std::string error;
};
