#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

#include "bots/MenuBot.h"
#include "engine/input/Camera.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "scenes/FreshStart.h"
#include "tests/menus/MenuFixture.h"

// The bot from the first scene, in every mode, on the small pack.
class MenuBotTest : public MenuFixture {
  protected:
    // Runs the bot as a fresh launch on the same data folder; returns its lines.
    std::vector<std::string> Run(int verses, const std::string& mode, const std::string& book,
                                 int expectCode = 0) {
        FreshStart::Reset();
        platform::AdNetwork::Instance().settings.fillRate = 0;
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

// A desktop window's shape: the bot finds every button and plays through the landscape menus
// and play screen as in portrait.
TEST_F(MenuBotTest, PlaysVersesInALandscapeCanvas) {
    struct Portrait {
        ~Portrait() { engine::Camera::SetScreenSize(720, 1280); }
    } restore;
    FreshStart::Reset();
    engine::Camera::SetScreenSize(1280, 720);
    platform::AdNetwork::Instance().settings.fillRate = 0;
    std::ostringstream out;
    ASSERT_EQ(MenuBot::Run(3, "classic", "", out), 0) << out.str();
    EXPECT_NE(out.str().find("classic Gen 1 : 1: 7 words, "), std::string::npos) << out.str();
    EXPECT_FLOAT_EQ(engine::Camera::CanvasWidth(), 1280);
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

// Every write failing in the middle of play (a folder turned read-only, a full disk): the game
// plays on with its progress in memory, and the first save after the fault writes all of it.
TEST_F(MenuBotTest, PlayGoesOnWhileSavesFailAndTheNextSaveKeepsTheProgress) {
    ASSERT_EQ(Run(1, "classic", "").size(), 1u);
    engine::DataFolder::SetWriteFault(EROFS);
    auto during = Run(2, "classic", "");
    engine::DataFolder::SetWriteFault(0);
    ASSERT_EQ(during.size(), 2u);
    EXPECT_TRUE(engine::Log::Contains("save failed"));
    EXPECT_TRUE(engine::PrefStore::Instance().HasPendingChanges());
    ASSERT_TRUE(engine::PrefStore::Instance().Save());
    // The disk now holds exactly what the game holds, the verses played during the fault too.
    engine::PrefStore disk;
    ASSERT_TRUE(disk.Open(dir, engine::PrefStore::Access::Inspect));
    const auto& game = engine::PrefStore::Instance();
    EXPECT_EQ(disk.Keys(), game.Keys());
    for (const auto& key : game.Keys()) {
        EXPECT_EQ(disk.GetString(key), game.GetString(key)) << key;
        EXPECT_EQ(disk.GetInt(key), game.GetInt(key)) << key;
    }
    EXPECT_FALSE(game.HasPendingChanges());
}

// A folder that cannot be written at start: the store opens read-only and the game plays on from
// the player's real progress, not from the beginning.
TEST_F(MenuBotTest, AReadOnlyFolderAtStartPlaysFromTheSavedProgress) {
    ASSERT_EQ(Run(3, "classic", "").size(), 3u);
    engine::Engine::Reset();
    ASSERT_TRUE(engine::PrefStore::Instance().Save());
    engine::DataFolder::SetWriteFault(EROFS);
    ASSERT_TRUE(engine::PrefStore::Instance().Open(dir));
    EXPECT_TRUE(engine::PrefStore::Instance().IsReadOnly());
    auto lines = Run(1, "classic", "");
    engine::DataFolder::SetWriteFault(0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("classic Gen 1 : 2: ", 0), 0u) << lines[0];
}
