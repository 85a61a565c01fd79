#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "content/LevelCounter.h"
#include "content/WordCollection.h"
#include "puzzle/GameLevel.h"
#include "tools/levels/KjvText.h"

// Builds the level pack from the King James text and a word list: the catalogue "levels", one
// GameLevel record per level, and the two word-list families "Database/bible/" + n and
// "Database/dict/" + n for n = 2 to 7. Within each chapter a verse starts a level and, when it
// alone gives fewer than 4 hidden words, takes the next verse of the chapter with it. World 0,
// the introduction, holds Genesis 1:1 and Psalm 23:1 as one-level subworlds. The pack is checked
// before it is written; a pack breaking a rule the game relies on is refused.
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
    // What went wrong.
    const std::string& Error() const { return error; }

    // The catalogue built.
    const LevelCounter& Catalogue() const { return catalogue; }
    // The level records built, in catalogue order.
    const std::vector<Level>& Levels() const { return levels; }

  private:
    bool ReadBible(const std::string& file);
    bool ReadDictionary(const std::string& file);
    void MakeLevels();
    void MakeBibleLists();
    bool Check();
    // What is wrong with one level, or the empty text.
    static std::string CheckLevel(const Level& level);
    bool Write(const std::string& outFile);
    bool Fail(std::string why);

    KjvText text;
    std::array<std::vector<std::string>, MAX_WORD + 1> dictWords;
    std::array<std::vector<std::string>, MAX_WORD + 1> bibleWords;
    LevelCounter catalogue;
    std::vector<Level> levels;
    std::string error;
};
