/*
 * Checks the finished pack in the build folder against known totals and samples of its content:
 * levels, verses of the day, meanings and original words. Each test skips if the pack is absent
 * and otherwise calls SetPackFile before any lookup, since Utils, Meanings and Originals are not
 * told which file to read. The later two also skip when the pack is older than the tool that makes
 * it, and again where the dictionary or the modules are not installed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "content/DailyVerseList.h"
#include "content/Meanings.h"
#include "content/Originals.h"
#include "content/Utils.h"
#include "content/VerseOfTheDay.h"
#include "engine/storage/ResourcePack.h"
#include "engine/storage/Resources.h"
#include "tools/levels/DailyVerses.h"

using Zenivo::Utils;

namespace {

// The pack scripts/build makes from the whole King James text.
TEST(RealPack, HoldsEveryVerseOfTheBible) {
    const std::string file = VELMORA_BINARY_DIR "/velmora.pack";
    if (!std::filesystem::exists(file)) GTEST_SKIP() << file << " is not built (run scripts/build)";
    engine::Resources::SetPackFile(file);

    // The sixty-six books take worlds 1 to 66, and world 0 holds the introduction.
    EXPECT_EQ(Utils::GetNumWorlds(), 67);
    int32_t subworlds = 0;
    for (int32_t w = 0; w < Utils::GetNumWorlds(); ++w) subworlds += Utils::GetNumSubworlds(w);
    // The Bible has 1189 chapters, and the other 2 belong to world 0.
    EXPECT_EQ(subworlds, 1191);
    EXPECT_EQ(Utils::GetNumSubworlds(19), 150);
    EXPECT_EQ(Utils::GetNumSubworlds(1), 50);

    size_t verses = 0;
    int32_t levels = 0;
    // The callback returns true for skipped records as well, so that the walk goes on to the end
    // of the pack.
    engine::Resources::Pack()->ForEach([&](const std::string& path, const auto& record) {
        // Searching backwards from position 0 tests for a prefix. World 0 is left out because its
        // verses are not among the 31102 of the Bible.
        if (record.type != GameLevel::VERSES_TYPE || path.rfind("Custom/World_0/", 0) == 0) {
            return true;
        }
        ++levels;
        const auto level = GameLevel::FromVerses(record.data);
        EXPECT_TRUE(level) << path;
        // A level holds one verse or two. The check of level comes first so that an unreadable
        // record, already reported above, is not dereferenced; it then counts as one verse and the
        // walk continues.
        verses += level && level->IsTwoVerse() ? 2 : 1;
        return true;
    });
    EXPECT_EQ(verses, 31102u);
    // The 2 are the introduction's levels, which the walk skipped but the total includes.
    EXPECT_EQ(levels + 2, Utils::GetTotalNumLevels());

    const auto genesis = Utils::Load(1, 0, 0);
    ASSERT_TRUE(genesis.has_value());
    EXPECT_EQ(genesis->firstVerse,
              "Gen 1:1 In the beginning God created the heaven and the earth.");
    // Each word appears once, in the order it first occurs. "Beginning" is missing because it has
    // more than the 7 letters a hidden word may have.
    EXPECT_EQ(genesis->regularWordsString, "in|the|god|created|heaven|and|earth");
    // Each letter appears as often as the single word that needs it most: "created" and "heaven"
    // take two e's, so there are two, while the d shared by "god" and "created" appears once.
    EXPECT_EQ(genesis->allLettersString, "intheegodcrav");
    const auto last = Utils::Load(66, 21, Utils::GetNumLevels(66, 21) - 1);
    ASSERT_TRUE(last.has_value());
    // The last verse may stand alone or be the second of a pair, so the check picks whichever
    // comes last in the level.
    EXPECT_NE((last->IsTwoVerse() ? last->secondVerse : last->firstVerse).find("Rev 22:21 "),
              std::string::npos);
    for (int32_t n = 2; n <= 7; ++n) {
        EXPECT_FALSE(Utils::GetWordCollection(n)->words.empty()) << n;
        EXPECT_FALSE(Utils::GetDictionaryCollection(n)->words.empty()) << n;
    }
    EXPECT_TRUE(Utils::InWordCollection("shepherd") == false);  // 8 letters: never a hidden word
    EXPECT_TRUE(Utils::InWordCollection("LORD"));
    EXPECT_TRUE(Utils::InDictionaryCollection("zebra"));
}

}  // namespace

namespace {

// The meanings scripts/build adds from dict-gcide, and the verses of the day.
TEST(RealPack, HoldsTheMeaningsOfArchaicWordsAndAVerseForEveryDay) {
    const std::string file = VELMORA_BINARY_DIR "/velmora.pack";
    if (!std::filesystem::exists(file)) GTEST_SKIP() << file << " is not built (run scripts/build)";
    // A pack older than the tool that makes it predates what is checked here; scripts/build
    // makes it again.
    const std::string tool = VELMORA_BINARY_DIR "/velmora-levels";
    // The tool's existence is tested first because last_write_time throws for a missing file.
    if (std::filesystem::exists(tool) &&
        std::filesystem::last_write_time(file) < std::filesystem::last_write_time(tool)) {
        GTEST_SKIP() << file << " is older than velmora-levels (run scripts/build)";
    }
    engine::Resources::SetPackFile(file);
    const auto daily = engine::Resources::Load(DailyVerseList::PATH, DailyVerseList::TYPE);
    ASSERT_TRUE(daily);
    const auto list = nlohmann::json::parse(*daily).get<DailyVerseList>();
    // The expected sizes come from the builder's own tables, so a pack made from other tables
    // fails here.
    EXPECT_EQ(list.verses.size(), DailyVerses::COUNT);
    EXPECT_EQ(list.feasts.size(), DailyVerses::Feasts().size());
    EXPECT_EQ(VerseOfTheDay::Reference(list.verses[0]), "Lamentations 3:22-23");
    // A passage is stored as one running text: its verses are joined by a space and carry no verse
    // numbers.
    EXPECT_EQ(list.verses[0].text,
              "It is of the LORD's mercies that we are not consumed, because his compassions "
              "fail not. They are new every morning: great is thy faithfulness.");
    // No two days alike (compared by their letters), none a fragment, passages whole.
    std::vector<DailyVerseList::Verse> all = list.verses;
    // Feasts join the ordinary days so that a verse used in both lists is caught as a repeat.
    for (const DailyVerseList::Feast& feast : list.feasts) all.push_back(feast.verse);
    std::set<std::string> texts;
    for (const DailyVerseList::Verse& verse : all) {
        std::string letters;
        for (char c : verse.text) {
            // The cast matters because isalpha and tolower are undefined for negative char values,
            // which bytes outside ASCII can have.
            if (std::isalpha(static_cast<unsigned char>(c)))
                letters += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        // The set refuses a text it already holds, so second is false for a repeat, even one that
        // differs only in case or punctuation.
        EXPECT_TRUE(texts.insert(letters).second) << VerseOfTheDay::Reference(verse) << " repeats";
        std::string_view text = verse.text;
        while (!text.empty() && (text.back() == '\'' || text.back() == ')')) text.remove_suffix(1);
        // Stops the test before back() is called on an empty view, which is undefined.
        ASSERT_FALSE(text.empty()) << VerseOfTheDay::Reference(verse);
        // A colon or a semicolon passes as an ending, but a comma or a bare letter means the
        // passage was cut.
        EXPECT_NE(std::string_view(".?!:;").find(text.back()), std::string_view::npos)
            << VerseOfTheDay::Reference(verse) << " ends mid-sentence: " << verse.text;
    }
    const auto blessing = std::find_if(all.begin(), all.end(), [](const auto& v) {
        return VerseOfTheDay::Reference(v) == "Numbers 6:24-26";
    });
    ASSERT_NE(blessing, all.end());
    // The opening of verse 24 and the close of verse 26 together show that the passage was kept
    // whole.
    EXPECT_EQ(blessing->text.rfind("The LORD bless thee, and keep thee:", 0), 0u);
    EXPECT_NE(blessing->text.find("and give thee peace."), std::string::npos);
    // Easter falls on 28 March in 2027. It moves from year to year, so this checks more than a
    // fixed day of the calendar.
    const auto easter = VerseOfTheDay::ForDate({2027, 3, 28});
    ASSERT_TRUE(easter);
    EXPECT_EQ(easter->feast, "Easter Sunday");
    EXPECT_NE(easter->text.find("he is risen"), std::string::npos) << easter->text;

    if (!std::filesystem::exists("/usr/share/dictd/gcide.dict.dz")) {
        GTEST_SKIP() << "dict-gcide is not installed, so the pack has no meanings";
    }
    for (const char* word :
         {"begat", "firmament", "raiment", "thee", "hath", "saith", "shew", "wist"}) {
        const auto meaning = Meanings::Find(word);
        ASSERT_TRUE(meaning) << word << " (was the pack built with --definitions?)";
        EXPECT_LE(meaning->meaning.size(), WordMeaning::MAX_LENGTH) << word;
    }
    // An inflected form leads to the entry of its base word, and the headword tells which one that
    // was.
    EXPECT_EQ(Meanings::Find("begat")->headword, "beget");
    EXPECT_NE(Meanings::Find("wist")->meaning.find("wit"), std::string::npos);  // "of Wit"
    EXPECT_NE(Meanings::Find("firmament")->meaning.find("the sky or heavens"), std::string::npos);
    // The table's forms and the King James senses, as the pack holds them.
    struct Sense {
        const char* word;
        const char* holds;
    };
    // The fragments are matched with their case. Several of these words have a commoner modern
    // sense, as "art" and "sore" do, so finding some meaning is not enough: it has to be the King
    // James one.
    for (const Sense& c : {Sense{"art", "thou art"}, Sense{"ye", "You"}, Sense{"thou", "You"},
                           Sense{"wilt", "thou wilt"}, Sense{"slew", "Killed"},
                           Sense{"ass", "quadruped"}, Sense{"sore", "Greatly"},
                           Sense{"trow", "believe"}, Sense{"holpen", "Helped"}}) {
        const auto meaning = Meanings::Find(c.word);
        ASSERT_TRUE(meaning) << c.word;
        EXPECT_NE(meaning->meaning.find(c.holds), std::string::npos)
            << c.word << ": " << meaning->meaning;
    }
    // Names carry no common-noun sense.
    for (const char* name : {"moses", "job", "dan", "ham", "gad", "ruth", "er", "ai", "tyre",
                             "agar", "aaron", "david", "pharaoh", "jordan", "egypt"}) {
        // The message is evaluated only when the check fails, that is, when a meaning was found,
        // so the dereference in it never meets an empty result.
        EXPECT_FALSE(Meanings::Find(name)) << name << ": " << Meanings::Find(name)->meaning;
    }
    size_t longest = 0;
    for (const WordMeaning& meaning : Meanings::All(*engine::Resources::Pack())) {
        longest = std::max(longest, meaning.meaning.size());
        // An empty meaning is given a comma so that it fails the check below and back() is not
        // called on it. A real meaning fails if it breaks off at a comma, semicolon or colon.
        const char last = meaning.meaning.empty() ? ',' : meaning.meaning.back();
        EXPECT_EQ(std::string_view(",;:").find(last), std::string_view::npos)
            << meaning.word << ": " << meaning.meaning;
    }
    EXPECT_LE(longest, WordMeaning::MAX_LENGTH);
}

}  // namespace

namespace {

// The original words scripts/build adds from the SWORD modules.
TEST(RealPack, AlignsTheWholeBibleWithTheStrongsNumberedText) {
    const std::string file = VELMORA_BINARY_DIR "/velmora.pack";
    if (!std::filesystem::exists(file)) GTEST_SKIP() << file << " is not built (run scripts/build)";
    const std::string tool = VELMORA_BINARY_DIR "/velmora-levels";
    if (std::filesystem::exists(tool) &&
        std::filesystem::last_write_time(file) < std::filesystem::last_write_time(tool)) {
        GTEST_SKIP() << file << " is older than velmora-levels (run scripts/build)";
    }
    if (!std::filesystem::exists("/usr/share/sword/mods.d")) {
        GTEST_SKIP() << "the SWORD modules are not installed, so the pack has no original words";
    }
    engine::Resources::SetPackFile(file);
    const auto counts = engine::Resources::Load(Originals::ALIGNMENT_PATH, Originals::ALIGNMENT_TYPE);
    ASSERT_TRUE(counts) << "was the pack built with --originals?";
    const nlohmann::json json = nlohmann::json::parse(*counts);
    const size_t words = json.at("words"), aligned = json.at("aligned");
    EXPECT_EQ(json.at("verses").get<size_t>(), 31104u);  // the introduction's two as well
    EXPECT_EQ(json.at("versesMissing").get<size_t>(), 0u);
    // The two editions differ in a few hundred words at most.
    EXPECT_GT(words, 790000u);
    // At most one word in a thousand may lack a partner, about 790 at the lower bound above. The
    // counts are unsigned, so an aligned count above words would wrap to a huge number and fail as
    // well.
    EXPECT_LE(words - aligned, words / 1000) << words - aligned << " words unaligned";
    EXPECT_GT(json.at("entries").get<size_t>(), 12000u);

    // Here the verse is the printed number, counted from 1; the test finds the level itself, since
    // two verses may share one.
    struct Case {
        const char* word;
        int32_t world, subWorld;
        int32_t verse;
        const char* number;
    };
    for (const Case& c : {Case{"let", 45, 0, 13, "G2967"}, Case{"suffer", 40, 18, 14, "G863"},
                          Case{"prevent", 52, 3, 15, "G5348"}, Case{"moses", 2, 1, 10, "H4872"},
                          Case{"firmament", 1, 0, 6, "H7549"}, Case{"charity", 46, 12, 4, "G26"},
                          Case{"letteth", 53, 1, 7, "G2722"}}) {
        // The level of the chapter that holds the verse.
        int32_t level = -1;
        // Tries the levels of the chapter in turn. If the verse is in none of them, the load past
        // the last level yields nothing and the assertion ends the loop.
        for (int32_t l = 0; level < 0; ++l) {
            const auto record = Utils::Load(c.world, c.subWorld, l);
            ASSERT_TRUE(record) << c.word;
            // Verse IDs count from 0, so verse 13 is looked for as 12, in either half of a
            // two-verse level.
            if (record->firstVerseID == c.verse - 1 ||
                (record->IsTwoVerse() && record->secondVerseID == c.verse - 1)) {
                level = l;
            }
        }
        const auto found = Originals::ForWord(c.world, c.subWorld, level, c.word);
        ASSERT_FALSE(found.empty()) << c.word;
        EXPECT_EQ(found[0].number, c.number) << c.word;
    }
    // Names have their original word and no dictionary sense.
    for (const char* name : {"moses", "aaron", "david", "jordan", "egypt", "ruth", "job"}) {
        // One of the two books is enough. Ruth, for instance, is not named in Genesis but is in
        // the first chapter of Matthew.
        EXPECT_FALSE(Originals::UsualNumbers(*engine::Resources::Pack(), 1, name).empty() &&
                     Originals::UsualNumbers(*engine::Resources::Pack(), 40, name).empty())
            << name;
    }
}

}  // namespace
