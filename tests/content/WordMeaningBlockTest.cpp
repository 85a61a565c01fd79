/*
 * Checks how word meanings are grouped into blocks, stored and found again. Make sorts meanings
 * into blocks by the first two characters of the word, Data and Parse turn a block into text and
 * back, and Find looks up one word. Meanings does the same lookups on a whole pack, whether it
 * holds blocks or one record per word. One shared word list feeds most of the tests, and damaged
 * blocks must find nothing and leave a log line.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "content/Meanings.h"
#include "content/WordMeaningBlock.h"
#include "engine/core/Log.h"
#include "engine/storage/ResourcePack.h"

namespace {

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    // The search moves on by one character, not by the length of the part, so overlapping matches
    // count too.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// EXPECT instead of ASSERT, so one failure reports each field that differs, with the word it
// belongs to.
void ExpectSame(const WordMeaning& got, const WordMeaning& want) {
    EXPECT_EQ(got.word, want.word);
    EXPECT_EQ(got.headword, want.headword) << want.word;
    EXPECT_EQ(got.meaning, want.meaning) << want.word;
}

const std::string BEGET = "1. To procreate, as a father or sire. 2. To get (with child.)";

// Words sharing beget's text, one with its own text under the same headword, one-letter and
// non-ASCII words, given out of order.
const std::vector<WordMeaning> MEANINGS = {
    {"begot", "beget", BEGET},
    {"begat", "beget", BEGET},
    {"begotten", "beget", "Procreated; generated. " + BEGET},
    {"a", "a", "The first letter of the English alphabet."},
    {"abase", "abase", "To lower or depress."},
    {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9", "Summer."},
    {"bee", "bee", "An insect of the order Hymenoptera."},
    {"wist", "wit", "imp. of Wit."},
};

TEST(WordMeaningBlock, PathsTakeTheFirstTwoCharacters) {
    struct Case {
        const char* word;
        const char* path;
    };
    // Characters are counted, not bytes: \xc3\xa9 is one UTF-8 character of two bytes, so the path
    // of that word ends in three bytes. Cutting after two bytes would merge it with other words
    // starting with the same letter. A shorter word is used whole.
    for (const Case& c : std::vector<Case>{{"a", "MeaningBlocks/a"},
                                           {"ab", "MeaningBlocks/ab"},
                                           {"abase", "MeaningBlocks/ab"},
                                           {"\xc3\xa9t\xc3\xa9", "MeaningBlocks/\xc3\xa9t"},
                                           {"a\xc3\xa9z", "MeaningBlocks/a\xc3\xa9"},
                                           {"", "MeaningBlocks/"}}) {
        EXPECT_EQ(WordMeaningBlock::PathOf(c.word), c.path) << c.word;
    }
}

TEST(WordMeaningBlock, EveryWordLooksUpItsOwnMeaningAfterTheRoundTrip) {
    const std::vector<WordMeaningBlock> blocks = WordMeaningBlock::Make(MEANINGS);
    std::vector<std::string> paths;
    for (const WordMeaningBlock& block : blocks) paths.push_back(block.Path());
    // Eight words make five blocks, ordered by the bytes of their paths, so the one starting with
    // \xc3 comes after the plain letters. The checks further down rely on the "be" block having
    // index 2.
    EXPECT_EQ(paths,
              (std::vector<std::string>{"MeaningBlocks/a", "MeaningBlocks/ab", "MeaningBlocks/be",
                                        "MeaningBlocks/wi", "MeaningBlocks/\xc3\xa9t"}));
    for (const WordMeaning& meaning : MEANINGS) {
        const auto block =
            std::find_if(blocks.begin(), blocks.end(), [&](const WordMeaningBlock& b) {
                return b.Path() == WordMeaningBlock::PathOf(meaning.word);
            });
        ASSERT_NE(block, blocks.end()) << meaning.word;
        const auto parsed = WordMeaningBlock::Parse(block->Data());
        ASSERT_TRUE(parsed) << block->Data();
        // Parse is given only the data, so the path has to be recovered from the block's content.
        EXPECT_EQ(parsed->Path(), block->Path());
        const auto found = parsed->Find(meaning.word);
        ASSERT_TRUE(found) << meaning.word;
        ExpectSame(*found, meaning);
    }
    // A word of the block's letters that it does not hold, and a prefix of one it holds.
    const auto be = WordMeaningBlock::Parse(blocks[2].Data());
    ASSERT_TRUE(be);
    // Near misses: words that would sort between held ones, the block's own prefix, and "begotten"
    // with a letter taken off or added. Only an exact match may count.
    for (const char* word : {"beg", "begin", "be", "begotte", "begotteno"}) {
        EXPECT_FALSE(be->Find(word)) << word;
    }
    // Beget's text is stored once for begat and begot (and once inside begotten's own text).
    EXPECT_EQ(Occurrences(blocks[2].Data(), BEGET), 2u) << blocks[2].Data();
    // The block holds bee, begat, begot and begotten. "bee" comes first although it was given
    // after the others, so the entries are sorted.
    EXPECT_EQ(be->Entries().size(), 4u);
    EXPECT_EQ(be->Entries().front().word, "bee");
}

TEST(WordMeaningBlock, ParseRefusesWhatIsNoBlock) {
    // A block needs two lists: "texts" with pairs of headword and meaning, and "words" with pairs
    // of word and index into texts. With a single text only index 0 is valid, so 1 and -1 are
    // refused, as are an index given as a string and a word given as a number.
    for (const char* data :
         {"", "not json", "[]", R"({"texts":[]})", R"({"words":[]})", R"({"texts":{},"words":[]})",
          R"({"texts":[["h"]],"words":[]})", R"({"texts":[["h",1]],"words":[]})",
          R"({"texts":[["h","m"]],"words":[["w",1]]})",
          R"({"texts":[["h","m"]],"words":[["w",-1]]})",
          R"({"texts":[["h","m"]],"words":[["w","0"]]})",
          R"({"texts":[["h","m"]],"words":[[3,0]]})"}) {
        EXPECT_FALSE(WordMeaningBlock::Parse(data)) << data;
    }
    // Words out of order still look up.
    const auto block = WordMeaningBlock::Parse(
        R"({"texts":[["zeal","Ardor."],["zed","A letter."]],"words":[["zed",1],["zeal",0]]})");
    ASSERT_TRUE(block);
    EXPECT_EQ(block->Find("zeal")->meaning, "Ardor.");
    EXPECT_EQ(block->Find("zed")->headword, "zed");
}

// The same meanings in a pack of blocks and in a pack of one record per word (the older form)
// answer every lookup alike.
TEST(WordMeaningBlock, BlocksAndOneRecordPerWordAnswerAlike) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("velmora-meanings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string blocksFile = (dir / "blocks.pack").string();
    const std::string wordsFile = (dir / "words.pack").string();
    {
        // Both packs are written from the same list, so any difference in the answers below comes
        // from the form of storage.
        engine::ResourcePack::Writer blocks(blocksFile);
        for (const WordMeaningBlock& block : WordMeaningBlock::Make(MEANINGS)) {
            ASSERT_TRUE(blocks.Put(block.Path(), WordMeaningBlock::TYPE, block.Data()));
        }
        ASSERT_TRUE(blocks.Commit());
        engine::ResourcePack::Writer words(wordsFile);
        for (const WordMeaning& meaning : MEANINGS) {
            // In this form the word itself is part of the path, and the record is the meaning as
            // JSON.
            ASSERT_TRUE(words.Put(std::string(WordMeaning::PREFIX) + meaning.word,
                                  WordMeaning::TYPE, nlohmann::json(meaning).dump()));
        }
        ASSERT_TRUE(words.Commit());
    }
    for (const std::string& file : {blocksFile, wordsFile}) {
        const auto pack = engine::ResourcePack::Open(file);
        ASSERT_TRUE(pack) << file;
        const std::vector<WordMeaning> all = Meanings::All(*pack);
        // With equal sizes and each word found in the list below, nothing is lost and nothing
        // extra is listed.
        ASSERT_EQ(all.size(), MEANINGS.size()) << file;
        for (const WordMeaning& meaning : MEANINGS) {
            const auto found = Meanings::FindKey(*pack, meaning.word);
            ASSERT_TRUE(found) << file << " " << meaning.word;
            ExpectSame(*found, meaning);
            // Searched by word, because the test makes no claim about the order in which All lists
            // the meanings.
            const auto listed = std::find_if(all.begin(), all.end(), [&](const WordMeaning& m) {
                return m.word == meaning.word;
            });
            ASSERT_NE(listed, all.end()) << meaning.word;
            ExpectSame(*listed, meaning);
        }
        // These miss in different ways: "beg" and "abased" belong to blocks that exist but don't
        // hold them, while "b" and "zebra" have no block at all.
        for (const char* word : {"", "b", "beg", "zebra", "abased"}) {
            EXPECT_FALSE(Meanings::FindKey(*pack, word)) << file << " " << word;
        }
    }
    std::filesystem::remove_all(dir);
}

TEST(WordMeaningBlock, AnUnreadableBlockFindsNothingAndSaysSo) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("velmora-badblock-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "bad.pack").string();
    {
        engine::ResourcePack::Writer writer(file);
        // Two kinds of damage: the first record has the right type but lacks its "words" list, and
        // the second has another type altogether.
        ASSERT_TRUE(writer.Put("MeaningBlocks/be", WordMeaningBlock::TYPE, R"({"texts":[]})"));
        ASSERT_TRUE(writer.Put("MeaningBlocks/wi", "Note", "{}"));
        ASSERT_TRUE(writer.Commit());
    }
    const auto pack = engine::ResourcePack::Open(file);
    ASSERT_TRUE(pack);
    engine::Log::Clear();
    // "begat" leads to the block "be" and "wist" to "wi", so each lookup meets one of the damaged
    // records.
    EXPECT_FALSE(Meanings::FindKey(*pack, "begat"));
    EXPECT_TRUE(engine::Log::Contains("MeaningBlocks/be is not a readable block"));
    // Cleared again so that the second message has to come from the second lookup.
    engine::Log::Clear();
    EXPECT_FALSE(Meanings::FindKey(*pack, "wist"));
    EXPECT_TRUE(engine::Log::Contains("MeaningBlocks/wi is not a readable block"));
    // Listing the whole pack passes over both records and returns an empty list.
    EXPECT_TRUE(Meanings::All(*pack).empty());
    std::filesystem::remove_all(dir);
}

}  // namespace
