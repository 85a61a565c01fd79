#include <algorithm>
#include <string>
#include <vector>

#include "content/Utils.h"
#include "engine/ui/Text.h"
#include "menus/ContinueButton.h"
#include "menus/ContinuePlay.h"
#include "play/MainController.h"
#include "progress/ContinuePoint.h"
#include "progress/Prefs.h"
#include "tests/menus/MenuFixture.h"

// Home's Continue: it names a verse and one tap starts that very verse, in every mode, for a
// new player and late in a scope.
class ContinueTest : public MenuFixture {
  protected:
    // The Continue button as Home shows it.
    ContinueButton* Button() {
        engine::GameObject* obj = Find("ContinueButton");
        return obj ? obj->GetComponent<ContinueButton>() : nullptr;
    }
    std::string Caption() {
        return Find("ContinueButton")->FindChild("Caption")->GetComponent<engine::Text>()->text;
    }
    std::string Word() {
        return Find("ContinueButton")->FindChild("Label")->GetComponent<engine::Text>()->text;
    }
    // Taps Continue and returns the verse the play screen started.
    ContinuePoint::Verse TapContinue() {
        Tap("ContinueButton");
        driver.StepSeconds(1.0f);
        EXPECT_EQ(Scene(), "MainEx");
        MainController* main = MainController::instance();
        if (!main) return {-1, -1, -1};
        return {main->world, main->subWorld, main->level};
    }
    // Marks every level of a chapter done in a mode but the ones listed.
    void DoneChapterBut(ModeType mode, int32_t w, int32_t s, std::vector<int32_t> keep) {
        for (int32_t l = 0; l < Zenivo::Utils::GetNumLevels(w, s); ++l) {
            if (std::find(keep.begin(), keep.end(), l) == keep.end()) {
                Progress()->SaveDoneVerse(mode, w, s, l);
            }
        }
    }
};

TEST_F(ContinueTest, ANewPlayersPlayStartsTheIntroductionsFirstVerse) {
    Prefs::versesFinished = 0;
    Load("Home");
    ASSERT_NE(Button(), nullptr);
    EXPECT_EQ(Word(), "Play");
    EXPECT_EQ(Caption(), "Introduction");
    const ContinuePoint::Verse v = TapContinue();
    EXPECT_EQ(v, (ContinuePoint::Verse{0, 0, 0}));
    EXPECT_EQ(ModeController::Current(), ModeType::CLASSIC);
    // Play itself still leads to the modes.
    EXPECT_TRUE(ContinuePoint::Any());
}

TEST_F(ContinueTest, ClassicContinuesAfterTheLastVerseFinished) {
    // Genesis 1:3 finished: Continue names and starts Genesis 1:4.
    SetMode(ModeType::CLASSIC);
    GameState::currentWorld = 1;
    GameState::currentSubWorld = 0;
    GameState::currentLevel = 2;
    Load("PreviewVerse");
    Load("Home");
    EXPECT_EQ(Word(), "Continue");
    EXPECT_EQ(Caption(), "Genesis 1:4");
    EXPECT_EQ(TapContinue(), (ContinuePoint::Verse{1, 0, 3}));
    // A restart opens Home again, Continue one tap away.
    EXPECT_EQ(Prefs::lastSceneVisited.Get(), "Home");
    // Left in the middle: the same verse again.
    Load("Home");
    EXPECT_EQ(Caption(), "Genesis 1:4");
    EXPECT_EQ(TapContinue(), (ContinuePoint::Verse{1, 0, 3}));
}

TEST_F(ContinueTest, ClassicAtAChaptersOrTheIntroductionsEndGoesOnToTheNextOne) {
    const struct {
        ContinuePoint::Verse finished;
        ContinuePoint::Verse next;
    } cases[] = {
        // The Introduction's last verse: Genesis 1:1.
        {{0, Zenivo::Utils::GetNumSubworlds(0) - 1, Zenivo::Utils::GetNumLevels(0, Zenivo::Utils::GetNumSubworlds(0) - 1) - 1},
         {1, 0, 0}},
        // Genesis 1's last verse: Genesis 2's first.
        {{1, 0, Zenivo::Utils::GetNumLevels(1, 0) - 1}, {1, 1, 0}},
    };
    for (const auto& c : cases) {
        SetMode(ModeType::CLASSIC);
        GameState::currentWorld = c.finished.world;
        GameState::currentSubWorld = c.finished.subWorld;
        GameState::currentLevel = c.finished.level;
        Load("PreviewVerse");
        Load("Home");
        EXPECT_EQ(TapContinue(), c.next) << c.finished.world << ":" << c.finished.subWorld;
    }
}

TEST_F(ContinueTest, RandomModesStartTheVerseTheyNameFreshAndLate) {
    const int32_t gen1 = Zenivo::Utils::GetNumLevels(1, 0);
    ASSERT_GE(gen1, 3);
    for (ModeType mode : {ModeType::CHAPTER, ModeType::BOOK, ModeType::BIBLE}) {
        SCOPED_TRACE(ModeName(mode));
        for (bool late : {false, true}) {
            SCOPED_TRACE(late ? "late" : "fresh");
            TearDown();
            SetUp();
            SetMode(mode);
            // Last played: Genesis 1:1 in this mode, finished.
            ContinuePoint::Started(mode, {1, 0, 0});
            Progress()->SaveDoneVerse(mode, 1, 0, 0);
            if (late) {
                // Only Genesis 1:3 is left of the chapter (and of the book and Bible in their
                // modes).
                DoneChapterBut(mode, 1, 0, {2});
                for (int32_t w = 1; w < Zenivo::Utils::GetNumWorlds(); ++w) {
                    for (int32_t s = 0; s < Zenivo::Utils::GetNumSubworlds(w); ++s) {
                        if (w == 1 && s == 0) continue;
                        if (mode == ModeType::CHAPTER) continue;
                        if (mode == ModeType::BOOK && w != 1) continue;
                        DoneChapterBut(mode, w, s, {});
                    }
                }
            }
            Load("Home");
            ASSERT_NE(Button(), nullptr);
            const ContinuePlay::Target named = Button()->target();
            EXPECT_EQ(named.mode, mode);
            EXPECT_FALSE(Progress()->IsVerseDone(mode, named.verse.world, named.verse.subWorld,
                                                 named.verse.level));
            if (mode != ModeType::BIBLE) {
                EXPECT_EQ(named.verse.world, 1);
            }
            if (mode == ModeType::CHAPTER) {
                EXPECT_EQ(named.verse.subWorld, 0);
            }
            if (late) {
                EXPECT_EQ(named.verse, (ContinuePoint::Verse{1, 0, 2}));
            }
            EXPECT_NE(Caption().find(named.name), std::string::npos);
            // Home shown again names the same verse (it is pinned, not drawn anew).
            Load("Home");
            EXPECT_EQ(Button()->target().verse, named.verse);
            EXPECT_EQ(TapContinue(), named.verse);
            EXPECT_EQ(ModeController::Current(), mode);
        }
    }
}

TEST_F(ContinueTest, ANamedRandomVerseIsTakenUpWhenLeftInTheMiddle) {
    SetMode(ModeType::CHAPTER);
    ContinuePoint::Started(ModeType::CHAPTER, {1, 0, 1});
    Load("Home");
    EXPECT_EQ(Button()->target().verse, (ContinuePoint::Verse{1, 0, 1}));
    EXPECT_EQ(Caption().find("Genesis 1:"), 0u);
    EXPECT_NE(Caption().find("Chapter mode"), std::string::npos);
    EXPECT_EQ(TapContinue(), (ContinuePoint::Verse{1, 0, 1}));
}

TEST_F(ContinueTest, ARandomModeWithNothingLeftFallsBackToTheClassicPlace) {
    SetMode(ModeType::CHAPTER);
    ContinuePoint::SetPlace(ModeType::CLASSIC, {1, 0, 2});
    ContinuePoint::Started(ModeType::BIBLE, {1, 0, 0});
    for (int32_t w = 1; w < Zenivo::Utils::GetNumWorlds(); ++w) {
        for (int32_t s = 0; s < Zenivo::Utils::GetNumSubworlds(w); ++s) {
            DoneChapterBut(ModeType::BIBLE, w, s, {});
        }
    }
    Load("Home");
    EXPECT_EQ(Button()->target().mode, ModeType::CLASSIC);
    EXPECT_EQ(Button()->target().verse, (ContinuePoint::Verse{1, 0, 2}));
}

TEST_F(ContinueTest, DamagedStoredPlacesReadAsNone) {
    for (const char* text : {"", "1|2", "a|b|c", "-1|0|0", "1|0|0|4"}) {
        SecurePrefs::SetString("continue_at_0", text);
        EXPECT_FALSE(ContinuePoint::Place(ModeType::CLASSIC).has_value()) << text;
    }
    SecurePrefs::SetInt("continue_mode", 9);
    EXPECT_EQ(ContinuePoint::LastMode(), ModeType::CLASSIC);
}
