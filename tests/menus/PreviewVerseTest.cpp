#include <string>

#include "content/Utils.h"
#include "engine/input/Camera.h"
#include "engine/ui/RichText.h"
#include "menus/CompletionDialog.h"
#include "menus/PreviewVerseController.h"
#include "play/CurrencyController.h"
#include "progress/CompletionRewards.h"
#include "progress/Prefs.h"
#include "scenes/Theme.h"
#include "tests/menus/MenuFixture.h"
#include "tests/scenes/ShapeSizes.h"
#include "ui/Box.h"

// The verse preview: the progress it records, its pages and where Next and Menu lead.
class PreviewVerseTest : public MenuFixture {
  protected:
    // Opens the preview of a finished level in a mode (after a menu scene, as in play).
    PreviewVerseController* Finish(ModeType mode, int32_t w, int32_t s, int32_t l) {
        // SetMode may load Home, so it runs before GameState is filled. GameState in turn has to
        // be filled before Load, because the preview takes its level from there when it starts.
        SetMode(mode);
        GameState::currentWorld = w;
        GameState::currentSubWorld = s;
        GameState::currentLevel = l;
        Load("PreviewVerse");
        return All<PreviewVerseController>()[0];
    }
    // The record reads "chapter|level" and names the next verse to play, both counted from 0:
    // "0|3" is the fourth level of the first chapter. The default "none" tells a missing record
    // from one at "0|0".
    std::string Unlocked(int32_t w) {
        return SecurePrefs::GetString("unlockedinfo_world_" + std::to_string(w), "none");
    }
    // Joins the furthest position over the whole game as world:chapter:level. A missing value
    // shows as -9, which no real position uses.
    std::string Global() {
        return std::to_string(SecurePrefs::GetInt("unlocked_world", -9)) + ":" +
               std::to_string(SecurePrefs::GetInt("unlocked_sub_world", -9)) + ":" +
               std::to_string(SecurePrefs::GetInt("unlocked_level", -9));
    }
    // Presses Next until the scene changes (at most three pages) and returns the new scene.
    std::string Next() {
        // Checking the scene before each tap keeps the loop from pressing a NextButton that
        // belongs to the scene it has just reached. A two-page level takes two taps, a one-page
        // level one.
        for (int i = 0; i < 3 && Scene() == "PreviewVerse"; ++i) Tap("NextButton");
        return Scene();
    }
};

TEST_F(PreviewVerseTest, PageTextsWithIndentReferenceAndTranslation) {
    // The leading tag "Gen 1:1 " is cut off and its numbers return in the reference with the full
    // book name. This verse of 54 characters is centred.
    EXPECT_EQ(PreviewVerseController::BuildPage(
                  1, 0, "Gen 1:1 In the beginning God created the heaven and the earth.", 0),
              "<align=center>In the beginning God created the heaven and the earth.\n\n</align>"
              "<align=right><smallcaps>\u2014 Genesis 1:1, King James Version</smallcaps></align>");
    // At 120 characters the verse is no longer centred but starts with an indent of five spaces,
    // while its reference stays on the right.
    const std::string longVerse(120, 'a');
    EXPECT_EQ(
        PreviewVerseController::BuildPage(19, 22, "Psm 23:1 " + longVerse, 0),
        "     " + longVerse +
            "\n\n<align=right><smallcaps>\u2014 Psalm 23:1, King James Version</smallcaps></align>");
    // The introduction has no chapter and verse to quote, so its reference is the bare name
    // without a translation.
    EXPECT_EQ(PreviewVerseController::BuildPage(0, 1, "Int 2:1 The LORD is my shepherd.", 0),
              "<align=center>The LORD is my shepherd.\n\n</align><align=right><smallcaps>\u2014 "
              "Introduction</smallcaps></align>");
    auto* p = Finish(ModeType::CLASSIC, 1, 0, 0);
    EXPECT_EQ(p->verseText->text, p->firstVerse);
    EXPECT_NE(p->firstVerse.find("\u2014 Genesis 1:1, King James Version"), std::string::npos);
    // The reference is drawn in small capitals, the verse in the reading face.
    const auto& lines = p->verseText->Lines();
    // front() and back() below need at least one laid-out line, so an empty result has to end the
    // test here.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().face, engine::FontFace::Serif);
    EXPECT_EQ(lines.back().face, engine::FontFace::SmallCaps);
    // Searching backwards from position 0 can match at the start alone, so this is a test for a
    // prefix.
    EXPECT_EQ(p->firstVerse.rfind("<align=center>In the beginning", 0), 0u);
}

// The preview names the chapter as the verse screen does: one psalm is "Psalm 23".
TEST_F(PreviewVerseTest, TheSubtitleNamesTheChapterAsTheVerseScreenDoes) {
    const struct {
        int32_t world, subWorld;
        const char* subtitle;
    } cases[] = {{19, 22, "Classic \u2013 Psalm 23"},
                 {1, 0, "Classic \u2013 Genesis 1"},
                 {0, 0, "Classic \u2013 Introduction"}};
    for (const auto& c : cases) {
        // Chapters are counted from 0 in GameState and from 1 on screen: subworld 22 becomes
        // "Psalm 23". The introduction is shown without a number.
        Finish(ModeType::CLASSIC, c.world, c.subWorld, 0);
        const engine::GameObject* subtitle = engine::GameObject::Find("Subtitle");
        ASSERT_NE(subtitle, nullptr);
        EXPECT_EQ(subtitle->GetComponent<engine::Text>()->text, c.subtitle);
    }
}

TEST_F(PreviewVerseTest, TwoVerseLevelPagesBackAndForth) {
    auto* p = Finish(ModeType::CLASSIC, 43, 10, 0);  // John 11:35-36
    // The level holds two verses, one to a page. currentPage counts from 1, so it is 2 after one
    // Next.
    ASSERT_EQ(p->numPages, 2);
    EXPECT_FALSE(p->prevBtn->interactable);
    EXPECT_NE(p->firstVerse.find("Jesus wept."), std::string::npos);
    EXPECT_NE(p->firstVerse.find("\u2014 John 11:35, King James Version"), std::string::npos);
    Tap("NextButton");
    EXPECT_EQ(Scene(), "PreviewVerse");
    EXPECT_EQ(p->currentPage, 2);
    EXPECT_TRUE(p->prevBtn->interactable);
    EXPECT_NE(p->verseText->text.find("\u2014 John 11:36, King James Version"), std::string::npos);
    Tap("PrevButton");
    EXPECT_EQ(p->currentPage, 1);
    EXPECT_EQ(p->verseText->text, p->firstVerse);
    EXPECT_FALSE(p->prevBtn->interactable);
}

TEST_F(PreviewVerseTest, ALongVerseShrinksToFitItsCardAndAShortOneKeepsTheFullSize) {
    auto* p = Finish(ModeType::CLASSIC, 1, 0, 0);
    // Taken from a verse that fits its card, this is the unshrunk size against which both later
    // texts are measured.
    const float full = p->verseText->fontSize;
    const float height = p->verseText->gameObject()->size().y;
    EXPECT_LE(p->verseText->PreferredHeight(), height);
    // The longest verse of the Bible, as its page reads.
    p->firstVerse = PreviewVerseController::BuildPage(
        17, 7,
        "Est 8:9 Then were the king's scribes called at that time in the third month, that is, "
        "the month Sivan, on the three and twentieth day thereof; and it was written according "
        "to all that Mordecai commanded unto the Jews, and to the lieutenants, and the deputies "
        "and rulers of the provinces which are from India unto Ethiopia, an hundred twenty and "
        "seven provinces, unto every province according to the writing thereof, and unto every "
        "people after their language, and to the Jews according to their writing, and "
        "according to their language.",
        8);
    // Just firstVerse was replaced; the running controller carries it to the label and fits the
    // font again within these frames.
    driver.StepSeconds(0.1f);
    EXPECT_EQ(p->verseText->text, p->firstVerse);
    EXPECT_LT(p->verseText->fontSize, full);
    // The shrinking has a lower bound, so the next check also shows that this verse fits before
    // the bound is passed.
    EXPECT_GE(p->verseText->fontSize, PreviewVerseController::MIN_VERSE_SIZE);
    EXPECT_LE(p->verseText->PreferredHeight(), height);
    // Its last line, the reference, ends above the Copy button.
    const engine::GameObject* text = p->verseText->gameObject();
    const engine::GameObject* copy = engine::GameObject::Find("CopyButton");
    ASSERT_NE(copy, nullptr);
    // The text is centred in its box, so it ends half its preferred height below the middle, while
    // the button's top lies half its height above its own. TransformPoint brings both into one
    // space, where a larger y is higher.
    EXPECT_GT(text->TransformPoint({0, -p->verseText->PreferredHeight() / 2}).y,
              copy->TransformPoint({0, copy->size().y / 2}).y);
    p->firstVerse = PreviewVerseController::BuildPage(43, 10, "Jhn 11:35 Jesus wept.", 34);
    driver.StepSeconds(0.1f);
    // The size returns to exactly the full one, so fitting starts from the full size and not from
    // the last shrunken one.
    EXPECT_FLOAT_EQ(p->verseText->fontSize, full);
}

// The text size chosen in the settings sets the verse's full size.
TEST_F(PreviewVerseTest, TheChosenTextSizeEnlargesTheVerse) {
    // The number is copied out of the label because the second Finish replaces the scene and the
    // label with it.
    const float normal = Finish(ModeType::CLASSIC, 43, 10, 0)->verseText->fontSize;  // Jesus wept.
    Prefs::textSize = 2;
    auto* p = Finish(ModeType::CLASSIC, 43, 10, 0);
    EXPECT_FLOAT_EQ(p->verseText->fontSize, normal * Theme::TextSizeFactor(2));
    EXPECT_LE(p->verseText->PreferredHeight(), p->verseText->gameObject()->size().y);
}

TEST_F(PreviewVerseTest, ClassicMidChapterUnlocksTheNextVerseAndPlaysOn) {
    auto* p = Finish(ModeType::CLASSIC, 1, 0, 2);
    EXPECT_FALSE(p->isLastLevelInWorld);
    // Level 2 of chapter 0 was finished, so the stored positions and GameState all name level 3.
    // This happened on loading, before Next is pressed.
    EXPECT_EQ(Unlocked(1), "0|3");
    EXPECT_EQ(Global(), "1:0:3");
    EXPECT_EQ(GameState::currentLevel, 3);
    Prefs::lastSceneVisited = std::string("SelectLevel");
    EXPECT_EQ(Next(), "MainEx");
    EXPECT_EQ(Prefs::lastSceneVisited.Get(), "SelectLevel");
}

TEST_F(PreviewVerseTest, ClassicLastVerseOfAChapterOpensTheChapters) {
    // The pack gives Genesis a second chapter, so the end of chapter 0 is not yet the end of the
    // book. The position then moves to "1|0", the start of the next chapter.
    const int32_t last = Zenivo::Utils::GetNumLevels(1, 0) - 1;
    Finish(ModeType::CLASSIC, 1, 0, last);
    EXPECT_EQ(Unlocked(1), "1|0");
    EXPECT_EQ(GameState::currentSubWorld, 1);
    EXPECT_EQ(GameState::currentLevel, 0);
    EXPECT_EQ(Next(), "SelectSubworld");
    EXPECT_EQ(Prefs::lastSceneVisited.Get(), "SelectSubworld");
}

TEST_F(PreviewVerseTest, ClassicLastVerseOfABookCompletesItOnceAndOpensTheBooks) {
    const int32_t lastSub = Zenivo::Utils::GetNumSubworlds(1) - 1;
    const int32_t last = Zenivo::Utils::GetNumLevels(1, lastSub) - 1;
    Prefs::lastSceneVisited = std::string("SelectLevel");
    auto* p = Finish(ModeType::CLASSIC, 1, lastSub, last);
    EXPECT_TRUE(p->isLastLevelInWorld);
    // A finished book is recorded as one chapter past its last. With two chapters, lastSub is 1
    // and the record reads "2|0".
    EXPECT_EQ(Unlocked(1), std::to_string(lastSub + 1) + "|0");
    EXPECT_EQ(Prefs::GetClassicWorldsCompleted(), std::vector<std::string>{"1"});
    EXPECT_EQ(Next(), "SelectWorld");
    EXPECT_EQ(Prefs::lastSceneVisited.Get(), "SelectLevel");  // not stored
    // Finishing it again does not add the book twice.
    Finish(ModeType::CLASSIC, 1, lastSub, last);
    EXPECT_EQ(Prefs::GetClassicWorldsCompleted(), std::vector<std::string>{"1"});
}

TEST_F(PreviewVerseTest, ReplayingAnEarlierVerseKeepsTheUnlockedPosition) {
    // Both records are seeded ahead of the verse replayed below. Finishing chapter 0, level 0
    // would unlock "0|1", which lies before "1|1", so neither may move back.
    SecurePrefs::SetString("unlockedinfo_world_1", "1|1");
    Prefs::unlockedWorld = 1;
    Prefs::unlockedSubWorld = 1;
    Prefs::unlockedLevel = 1;
    Finish(ModeType::CLASSIC, 1, 0, 0);
    EXPECT_EQ(Unlocked(1), "1|1");
    EXPECT_EQ(Global(), "1:1:1");
    // The game still goes on from the replayed verse.
    EXPECT_EQ(GameState::currentSubWorld, 0);
    EXPECT_EQ(GameState::currentLevel, 1);
    EXPECT_EQ(Next(), "MainEx");
    // A verse in an earlier book moves that book on, but not the global position.
    Finish(ModeType::CLASSIC, 0, 0, 0);
    // The first chapter of the introduction has one level, so its book record moves to the next
    // chapter. World 0 lies before the global world 1, which therefore stays.
    EXPECT_EQ(Unlocked(0), "1|0");
    EXPECT_EQ(Global(), "1:1:1");
}

TEST_F(PreviewVerseTest, ChapterModeRecordsTheVerseAndLeavesAFinishedChapter) {
    const int32_t n = Zenivo::Utils::GetNumLevels(1, 0);
    // Level 0 is left out so that the Finish below records the verse that completes the chapter.
    for (int32_t l = 1; l < n; ++l) {
        SetMode(ModeType::CHAPTER);
        Progress()->SaveDoneVerse(ModeType::CHAPTER, 1, 0, l);
    }
    // Read after the other verses are saved, so the difference of 1 comes from the completing
    // verse. The counter counts chapters, not verses.
    const int32_t before = Prefs::randomChapterProgress;
    Finish(ModeType::CHAPTER, 1, 0, 0);
    EXPECT_EQ(Progress()->GetDoneLevelsCountInChapterMode(1, 0), n);
    EXPECT_EQ(Prefs::randomChapterProgress.Get(), before + 1);
    EXPECT_EQ(Unlocked(1), "none");  // the classic record is left alone
    EXPECT_EQ(Next(), "SelectSubworld");
    EXPECT_EQ(Prefs::lastSceneVisited.Get(), "SelectSubworld");
}

TEST_F(PreviewVerseTest, RandomModesPlayOnWhileVersesAreLeft) {
    Finish(ModeType::CHAPTER, 1, 0, 0);
    EXPECT_EQ(Next(), "MainEx");
    Finish(ModeType::BOOK, 1, 0, 1);
    EXPECT_EQ(Next(), "MainEx");
    Finish(ModeType::BIBLE, 19, 22, 0);
    EXPECT_EQ(Next(), "MainEx");
}

TEST_F(PreviewVerseTest, TheBibleCountReachingTheTotalLessTwoOpensTheModes) {
    // The Bible mode ends two levels short of the total. With 20 levels the target is 18: the
    // loops record 17 and the finish adds the eighteenth.
    const int32_t target = Zenivo::Utils::GetTotalNumLevels() - 2;
    SetMode(ModeType::BIBLE);
    int32_t recorded = 0;
    for (int32_t w = 0; w < Zenivo::Utils::GetNumWorlds() && recorded < target - 1; ++w) {
        for (int32_t s = 0; s < Zenivo::Utils::GetNumSubworlds(w) && recorded < target - 1; ++s) {
            for (int32_t l = 0; l < Zenivo::Utils::GetNumLevels(w, s) && recorded < target - 1;
                 ++l) {
                // Book 52 is skipped so that its verse is still new when Finish records it; a
                // repeated verse would leave the count one short.
                if (w == 52) continue;  // left for the finish below
                Progress()->SaveDoneVerse(ModeType::BIBLE, w, s, l);
                ++recorded;
            }
        }
    }
    // Fails if the books other than 52 hold too few levels to reach the number, which would make
    // the result below meaningless.
    ASSERT_EQ(recorded, target - 1);
    Finish(ModeType::BIBLE, 52, 4, 1);
    EXPECT_EQ(Progress()->GetDoneLevelsCountInBibleMode(), target);
    EXPECT_EQ(Next(), "SelectMode");
    EXPECT_EQ(Prefs::lastSceneVisited.Get(), "SelectMode");
}

TEST_F(PreviewVerseTest, BookModeLeavesAFinishedBookForTheBooks) {
    SetMode(ModeType::BOOK);
    const int32_t n = Zenivo::Utils::GetNumLevelsInWorld(43);
    // The outcome depends on John having one level, so that a single finish completes the book.
    ASSERT_EQ(n, 1);
    Finish(ModeType::BOOK, 43, 10, 0);
    EXPECT_EQ(Next(), "SelectWorld");
    EXPECT_EQ(Prefs::lastSceneVisited.Get(), "SelectWorld");
}

TEST_F(PreviewVerseTest, MenuGoesToTheModesMenuAndRemembersIt) {
    struct Case {
        ModeType mode;
        int32_t level;
        const char* scene;
    };
    const int32_t last = Zenivo::Utils::GetNumLevels(1, 0) - 1;
    const Case cases[] = {
        {ModeType::CLASSIC, 0, "SelectLevel"},    {ModeType::CLASSIC, last, "SelectSubworld"},
        {ModeType::CHAPTER, 0, "SelectSubworld"}, {ModeType::BOOK, 0, "SelectWorld"},
        {ModeType::BIBLE, 0, "SelectMode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Finish(c.mode, 1, 0, c.level);
        Tap("MenuButton");
        EXPECT_EQ(Scene(), c.scene);
        EXPECT_EQ(Prefs::lastSceneVisited.Get(), c.scene);
    }
}

TEST_F(PreviewVerseTest, BackKeyGoesToTheMenuAsTheMenuButtonDoes) {
    Finish(ModeType::BOOK, 1, 0, 0);
    driver.PressKey(engine::Input::Key::Back);
    driver.StepSeconds(1.0f);
    EXPECT_EQ(Scene(), "SelectWorld");
    EXPECT_EQ(Prefs::lastSceneVisited.Get(), "SelectWorld");
}

TEST_F(PreviewVerseTest, FinishingAChapterOrABookPaysOncePerMode) {
    // Classic: the last verse of Genesis 1 pays the chapter; finishing it again pays nothing.
    const int32_t last = Zenivo::Utils::GetNumLevels(1, 0) - 1;
    EXPECT_EQ(Finish(ModeType::CLASSIC, 1, 0, last)->paid, CompletionRewards::CHAPTER);
    const int before = CurrencyController::GetBalance();
    EXPECT_EQ(Finish(ModeType::CLASSIC, 1, 0, last)->paid, 0);
    // A verse mid-chapter pays nothing.
    EXPECT_EQ(Finish(ModeType::CLASSIC, 1, 1, 0)->paid, 0);
    // The last verse of the book pays its last chapter and the book.
    const int32_t lastSub = Zenivo::Utils::GetNumSubworlds(1) - 1;
    const int32_t lastLevel = Zenivo::Utils::GetNumLevels(1, lastSub) - 1;
    EXPECT_EQ(Finish(ModeType::CLASSIC, 1, lastSub, lastLevel)->paid,
              CompletionRewards::CHAPTER +
                  CompletionRewards::BookAmount(Zenivo::Utils::GetNumSubworlds(1)));
    // The book mode pays its own chapter and book (John 11 is this pack's whole John).
    EXPECT_EQ(Finish(ModeType::BOOK, 43, 10, 0)->paid,
              CompletionRewards::CHAPTER +
                  CompletionRewards::BookAmount(Zenivo::Utils::GetNumSubworlds(43)));
    EXPECT_EQ(CurrencyController::GetBalance(),
              before + 2 * CompletionRewards::CHAPTER +
                  CompletionRewards::BookAmount(Zenivo::Utils::GetNumSubworlds(1)) +
                  CompletionRewards::BookAmount(Zenivo::Utils::GetNumSubworlds(43)));
    // The chapter mode pays Genesis 1 again, as its own.
    const int32_t n = Zenivo::Utils::GetNumLevels(1, 0);
    for (int32_t l = 1; l < n; ++l) Progress()->SaveDoneVerse(ModeType::CHAPTER, 1, 0, l);
    EXPECT_EQ(Finish(ModeType::CHAPTER, 1, 0, 0)->paid, CompletionRewards::CHAPTER);
}

TEST_F(PreviewVerseTest, TheBookModePaysEachChapterWhenItsLastVerseIsDrawn) {
    // Genesis 1 in the book mode: the verses come in any order; the chapter pays when none of
    // it is left, once, and not before.
    const int32_t n = Zenivo::Utils::GetNumLevels(1, 0);
    ASSERT_GE(n, 3);
    EXPECT_EQ(Finish(ModeType::BOOK, 1, 0, 2)->paid, 0);
    for (int32_t l = 3; l < n; ++l) Progress()->SaveDoneVerse(ModeType::BOOK, 1, 0, l);
    EXPECT_EQ(Finish(ModeType::BOOK, 1, 0, 0)->paid, 0) << "one verse of the chapter is left";
    const int before = CurrencyController::GetBalance();
    EXPECT_EQ(Finish(ModeType::BOOK, 1, 0, 1)->paid, CompletionRewards::CHAPTER);
    EXPECT_EQ(CurrencyController::GetBalance(), before + CompletionRewards::CHAPTER);
    EXPECT_TRUE(CompletionRewards::ChapterPaid(ModeType::BOOK, 1, 0));
    // Drawn again after the book starts over, the chapter pays nothing more; the classic mode
    // keeps its own.
    Progress()->ResetBook(1);
    for (int32_t l = 1; l < n; ++l) Progress()->SaveDoneVerse(ModeType::BOOK, 1, 0, l);
    EXPECT_EQ(Finish(ModeType::BOOK, 1, 0, 0)->paid, 0);
    EXPECT_FALSE(CompletionRewards::ChapterPaid(ModeType::CLASSIC, 1, 0));
}

// The preview names the verse's place in its chapter, the page's own verse for a pair.
TEST_F(PreviewVerseTest, ThePlaceLineNamesTheVerseInItsChapter) {
    const int32_t gen1 = CompletionDialog::ChapterVerses(1, 0);
    auto* p = Finish(ModeType::CLASSIC, 1, 0, 3);
    EXPECT_EQ(p->pageText->text, "Genesis 1 - verse 4 of " + std::to_string(gen1));
    p = Finish(ModeType::CLASSIC, 43, 10, 0);  // John 11:35-36, this pack's whole chapter
    EXPECT_EQ(p->pageText->text, "John 11 - verse 35 of 36");
    Tap("NextButton");
    EXPECT_EQ(p->pageText->text, "John 11 - verse 36 of 36");
    p = Finish(ModeType::CLASSIC, 0, 0, 0);
    EXPECT_EQ(p->pageText->text,
              "Introduction - verse 1 of " + std::to_string(Zenivo::Utils::GetNumSubworlds(0)));
}

// In every window shape the card keeps its heart, place line and Copy on its face, and the
// buttons beside or under it stay on the canvas and clear of the card.
TEST_F(PreviewVerseTest, TheCardsControlsStayOnItsFaceInEveryShape) {
    struct Portrait {
        ~Portrait() { engine::Camera::SetScreenSize(720, 1280); }
    } restore;
    Finish(ModeType::CLASSIC, 1, 0, 3);
    engine::GameObject* card = Find("VerseCard");
    ASSERT_NE(card, nullptr);
    // A part of the card by its name, else a node of the scene.
    auto boxOf = [card](const std::string& name) {
        engine::GameObject* o = card->FindChild(name);
        if (!o) o = Find(name);
        EXPECT_NE(o, nullptr) << name;
        if (!o) return Box{};
        const engine::Vec2 scale = o->lossyScale() * engine::Camera::PIXELS_PER_UNIT;
        return Box{o->position() * engine::Camera::PIXELS_PER_UNIT,
                   {o->size().x * scale.x, o->size().y * scale.y}};
    };
    for (const ShapeSize& s : ShapeSizes()) {
        SCOPED_TRACE(s.name);
        engine::Camera::SetScreenSize(static_cast<int>(s.w), static_cast<int>(s.h));
        driver.Step();
        const Box face = boxOf("Face");
        for (const char* part : {"HeartButton", "Page", "CopyButton"}) {
            const Box b = boxOf(part);
            EXPECT_TRUE(b.Left() >= face.Left() && b.Right() <= face.Right() &&
                        b.Bottom() >= face.Bottom() && b.Top() <= face.Top())
                << part << " at " << b.pos.x << "," << b.pos.y;
        }
        EXPECT_FALSE(boxOf("HeartButton").Overlaps(boxOf("CopyButton")));
        for (const char* button : {"PrevButton", "NextButton", "MenuButton"}) {
            const Box b = boxOf(button);
            EXPECT_TRUE(b.Inside(s.Canvas())) << button;
            EXPECT_FALSE(b.Overlaps(face)) << button;
        }
    }
}
