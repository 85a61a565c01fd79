#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/WordMeaning.h"

// The compact form of the word meanings: every word whose key starts with the same two letters
// shares one record at "MeaningBlocks/" + those letters, in which each distinct meaning (with its
// headword) is stored once and the words point at it ("begat", "begot" and "begotten" share
// beget's text). A lookup reads one block of a few kilobytes. Packs from before it hold one
// WordMeaning record per word instead; content/Meanings reads both.
class WordMeaningBlock {
  public:
    // The record's type name in the resource pack.
    static constexpr std::string_view TYPE = "WordMeaningBlock";
    // The path prefix of the family; the block's letters follow it.
    static constexpr std::string_view PREFIX = "MeaningBlocks/";

    // The path of the block that holds a word's meaning (the word as looked up, lower case):
    // the prefix and the word's first two characters (one for a one-letter word).
    static std::string PathOf(std::string_view word);
    // The blocks for a list of meanings (any order; a word listed twice keeps its first
    // meaning), in path order.
    static std::vector<WordMeaningBlock> Make(const std::vector<WordMeaning>& meanings);
    // Reads a block's record data; nothing when it is not a well-formed block (every word
    // pointing at a stored text).
    static std::optional<WordMeaningBlock> Parse(std::string_view data);

    // The block's path in the pack.
    const std::string& Path() const { return path; }
    // The record data: JSON {"texts": [[headword, meaning], ...], "words": [[word, text], ...]}
    // with the words in order.
    std::string Data() const;
    // The meaning of a word of this block, or nothing when it has none.
    std::optional<WordMeaning> Find(std::string_view word) const;
    // Every meaning of the block as whole records, in word order.
    std::vector<WordMeaning> Entries() const;

  private:
    // One stored meaning.
    struct Text {
        std::string headword;
        std::string meaning;
    };
    // One word and the index of its text.
    struct Word {
        std::string word;
        uint32_t text = 0;
    };

    std::string path;
    std::vector<Text> texts;
    std::vector<Word> words;  // sorted by word
};
