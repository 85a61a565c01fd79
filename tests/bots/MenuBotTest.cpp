#include <sstream>
#include <string>
#include <vector>

#include "bots/MenuBot.h"
#include "tests/menus/MenuFixture.h"

// The bot from the first scene, in every mode, on the small pack.
class MenuBotTest : public MenuFixture {
  protected:
    // Runs the bot as a fresh launch on the same data folder; returns its lines.
    std::vector<std::string> Run(int verses, const std::string& mode, const std::string& book,
                                 int expectCode = 0) {
        engine::Engine::Reset();
        GameState::currentWorld = GameState::currentSubWorld = GameState::currentLevel = 0;
        GameState::unlockedWorld = GameState::unlockedSubWorld = GameState::unlockedLevel = -1;
        SceneChecker::firsttimeads = false;
        std::ostringstream out;
        EXPECT_EQ(MenuBot::Run(verses, mode, book, out), expectCode) << out.str();
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(MenuBotTest, ClassicPlaysTheIntroductionThenGenesisAndContinuesOnTheNextRun) {
    auto first = Run(3, "classic", "");
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].rfind("classic Introduction: ", 0), 0u) << first[0];
    EXPECT_EQ(first[1].rfind("classic Introduction: ", 0), 0u) << first[1];
    EXPECT_EQ(first[2].rfind("classic Gen 1 : 1: 7 words, ", 0), 0u) << first[2];
    auto second = Run(2, "classic", "");
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].rfind("classic Gen 1 : 2: ", 0), 0u) << second[0];
    EXPECT_EQ(second[1].rfind("classic Gen 1 : 3: ", 0), 0u) << second[1];
}

TEST_F(MenuBotTest, ChapterModePlaysTheGivenBooksFirstUnfinishedChapter) {
    auto lines = Run(4, "chapter", "Psalms", 1);
    ASSERT_EQ(lines.size(), 4u);
    // Psalm 23's three verses, then nothing left in the book.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[i].rfind("chapter Psm 23 : ", 0), 0u) << lines[i];
    EXPECT_NE(lines[3].find("every chapter of the book is done"), std::string::npos) << lines[3];
    EXPECT_EQ(Prefs::randomChapterProgress.Get(), 1);
}

TEST_F(MenuBotTest, BookModeAndBibleModeEachPlayAndContinue) {
    auto book = Run(2, "book", "");
    ASSERT_EQ(book.size(), 2u);
    EXPECT_EQ(book[0].rfind("book Gen ", 0), 0u) << book[0];
    EXPECT_NE(book[0], book[1]);
    auto bible = Run(2, "bible", "");
    ASSERT_EQ(bible.size(), 2u);
    EXPECT_EQ(bible[0].rfind("bible ", 0), 0u);
    auto again = Run(1, "bible", "");
    ASSERT_EQ(again.size(), 1u);
    EXPECT_NE(again[0], bible[0]);
    EXPECT_NE(again[0], bible[1]);
}

TEST_F(MenuBotTest, BadModeOrBookIsRefused) {
    std::ostringstream out;
    EXPECT_EQ(MenuBot::Run(1, "psalter", "", out), 2);
    EXPECT_EQ(MenuBot::Run(1, "chapter", "Hezekiah", out), 2);
    EXPECT_EQ(MenuBot::FindBook("1 samuel"), 9);
    EXPECT_EQ(MenuBot::FindBook("Rev"), 66);
    EXPECT_EQ(MenuBot::FindBook("psalm"), 19);
}
