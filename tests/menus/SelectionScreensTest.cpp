#include <string>
#include <vector>

#include "content/Utils.h"
#include "engine/input/Camera.h"
#include "scenes/Theme.h"
#include "ui/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "menus/Division.h"
#include "menus/DivisionChild.h"
#include "menus/DivisionsController.h"
#include "menus/LevelButton.h"
#include "menus/SelectLevelController.h"
#include "menus/SnapScrollRect.h"
#include "menus/WorldItem.h"
#include "progress/ContinuePoint.h"
#include "ui/DisabledLook.h"
#include "tests/menus/MenuFixture.h"

// The book, chapter and verse screens, built for real and pressed through pointer input.
class SelectionScreensTest : public MenuFixture {
  protected:
    SnapScrollRect* Pager() { return Find("Pager")->GetComponent<SnapScrollRect>(); }
    WorldItem* Row(int i) {
        return Find("Chapter_" + std::to_string(i))->GetComponent<WorldItem>();
    }
    std::string Label(engine::Text* t) { return t ? t->text : "<none>"; }
};

TEST_F(SelectionScreensTest, DivisionPagesPerModeAndTheStoredDivision) {
    struct Case {
        ModeType mode;
        int32_t stored;
        int32_t pages;
        int32_t page;
    };
    const Case cases[] = {
        {ModeType::CLASSIC, 0, 10, 0}, {ModeType::CLASSIC, 3, 10, 3},
        {ModeType::CHAPTER, 0, 9, 0},  // the hidden introduction page: the first visible one
        {ModeType::BOOK, 4, 9, 3},     {ModeType::BIBLE, 99, 9, 8},  // out of range: the last page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        SetMode(c.mode);
        Prefs::lastDivisionSelected = c.stored;
        Load("SelectWorld");
        EXPECT_EQ(Pager()->screens, c.pages);
        EXPECT_EQ(Pager()->index, c.page);
        EXPECT_EQ(Pager()->indicators.size(), static_cast<size_t>(c.pages));
        EXPECT_EQ(Find("Division_0") != nullptr, c.mode == ModeType::CLASSIC);
        EXPECT_EQ(Find("Dot_9") != nullptr, c.mode == ModeType::CLASSIC);
    }
}

TEST_F(SelectionScreensTest, BookPressStoresItsPageAmongAllPages) {
    SetMode(ModeType::CHAPTER);
    Prefs::lastDivisionSelected = 3;  // Poetry, page 2 without the introduction
    Load("SelectWorld");
    Tap("Book_19");
    EXPECT_EQ(Scene(), "SelectSubworld");
    EXPECT_EQ(Prefs::lastDivisionSelected.Get(), 3);
    EXPECT_EQ(GameState::currentWorld, 19);
}

TEST_F(SelectionScreensTest, BookButtonsTurnGoldForTheirMode) {
    Prefs::SetClassicWorldsCompleted(1);
    Load("SelectWorld");
    auto face = [](int w) {
        return Find("Book_" + std::to_string(w))->GetComponent<DivisionChild>()->buttonImage->color;
    };
    const auto* ctl = All<DivisionsController>()[0];
    EXPECT_EQ(face(1), ctl->goldSprite);
    EXPECT_EQ(face(2), ctl->classicSprite);
    // Book mode: every level of Psalms done.
    SetMode(ModeType::BOOK);
    for (int l = 0; l < Zenivo::Utils::GetNumLevels(19, 22); ++l) {
        Progress()->SaveDoneVerse(ModeType::BOOK, 19, 22, l);
    }
    Prefs::lastDivisionSelected = 3;
    Load("SelectWorld");
    EXPECT_EQ(face(19), All<DivisionsController>()[0]->goldSprite);
    EXPECT_EQ(face(1), All<DivisionsController>()[0]->randomSprite);
    // Its press offers the reset and loads nothing.
    Tap("Book_19");
    EXPECT_EQ(Scene(), "SelectWorld");
    EXPECT_TRUE(DialogController::instance()->IsDialogShowing(DialogType::ResetRandom));
}

// The Introduction is kept out of the finished books, yet its tile keeps a done mark like a
// finished book's once its position has passed its last chapter.
TEST_F(SelectionScreensTest, TheFinishedIntroductionKeepsItsDoneMark) {
    const int32_t chapters = Zenivo::Utils::GetNumSubworlds(0);
    struct Case {
        int32_t sub;
        bool done;
    };
    for (const Case c : {Case{0, false}, Case{chapters - 1, false}, Case{chapters, true}}) {
        SCOPED_TRACE(c.sub);
        GameState::unlockedSubWorld = c.sub;
        GameState::unlockedLevel = 0;
        Prefs::SetUnlockedSubworldAndLevel(0);
        Prefs::lastDivisionSelected = 0;
        Load("SelectWorld");
        const auto* tile = Find("Book_0")->GetComponent<DivisionChild>();
        const auto* ctl = All<DivisionsController>()[0];
        EXPECT_EQ(tile->doneIcon->gameObject()->activeSelf(), c.done);
        EXPECT_EQ(tile->buttonImage->color, c.done ? ctl->goldSprite : ctl->classicSprite);
    }
}

// The book holding the place wears the current rim, as its chapter does in the list; a finished
// book has its tick instead. A random mode marks the book of its own place, none before one.
TEST_F(SelectionScreensTest, TheBookHoldingThePlaceIsMarkedCurrent) {
    Prefs::SetClassicWorldsCompleted(1);
    Prefs::unlockedWorld = 2;
    Prefs::lastDivisionSelected = 1;
    const auto current = [this](int w) {
        const auto* tile = Find("Book_" + std::to_string(w))->GetComponent<DivisionChild>();
        return tile->currentRim->activeSelf();
    };
    Load("SelectWorld");
    EXPECT_TRUE(current(2));
    EXPECT_FALSE(current(1));
    const auto* finished = Find("Book_1")->GetComponent<DivisionChild>();
    EXPECT_TRUE(finished->doneIcon->gameObject()->activeSelf());
    EXPECT_FALSE(current(3));
    SetMode(ModeType::CHAPTER);
    Load("SelectWorld");
    EXPECT_FALSE(current(2));
    ContinuePoint::Started(ModeType::CHAPTER, {19, 22, 0});
    Prefs::lastDivisionSelected = 3;
    Load("SelectWorld");
    EXPECT_TRUE(current(19));
    EXPECT_FALSE(current(2));
    SetMode(ModeType::BOOK);
    ContinuePoint::Started(ModeType::BOOK, {1, 0, 0});
    Prefs::lastDivisionSelected = 1;
    Load("SelectWorld");
    EXPECT_TRUE(current(1));
    EXPECT_FALSE(current(19));
}

// The chapter mode's place glows in the chapter list like the classic chapter in progress, and
// stops glowing once the chapter has no verse left.
TEST_F(SelectionScreensTest, TheChapterModesPlaceGlowsUntilItsChapterIsDone) {
    SetMode(ModeType::CHAPTER);
    GameState::currentWorld = 1;
    ContinuePoint::Started(ModeType::CHAPTER, {1, 1, 0});
    Progress()->SaveDoneVerse(ModeType::CHAPTER, 1, 1, 0);
    Load("SelectSubworld");
    EXPECT_TRUE(Row(1)->glow->activeSelf());
    EXPECT_FALSE(Row(0)->glow->activeSelf());
    for (int l = 0; l < Zenivo::Utils::GetNumLevels(1, 1); ++l) {
        Progress()->SaveDoneVerse(ModeType::CHAPTER, 1, 1, l);
    }
    Load("SelectSubworld");
    EXPECT_FALSE(Row(1)->glow->activeSelf());
}

// In the chapter mode each book shows its chapters done; a book turns gold with its last one.
TEST_F(SelectionScreensTest, ChapterModeBooksShowTheirChaptersDone) {
    SetMode(ModeType::CHAPTER);
    auto book = [](int w) {
        return Find("Book_" + std::to_string(w))->GetComponent<DivisionChild>();
    };
    const auto finish = [this](int32_t w, int32_t s) {
        for (int l = 0; l < Zenivo::Utils::GetNumLevels(w, s); ++l) {
            Progress()->SaveDoneVerse(ModeType::CHAPTER, w, s, l);
        }
    };
    ASSERT_EQ(Zenivo::Utils::GetNumSubworlds(1), 2);  // Genesis 1 and 2
    finish(1, 0);
    Progress()->SaveDoneVerse(ModeType::CHAPTER, 1, 1, 0);  // Genesis 2 begun, not done
    Prefs::lastDivisionSelected = 1;
    Load("SelectWorld");
    const auto* ctl = All<DivisionsController>()[0];
    EXPECT_EQ(book(1)->progressText->text, "1 of 2 chapters");
    EXPECT_EQ(book(1)->buttonImage->color, ctl->randomSprite);
    const int32_t exodus = Zenivo::Utils::GetNumSubworlds(2);
    EXPECT_EQ(book(2)->progressText->text,
              "0 of " + std::to_string(exodus) + (exodus == 1 ? " chapter" : " chapters"));
    finish(1, 1);
    Load("SelectWorld");
    EXPECT_EQ(book(1)->progressText->text, "2 of 2 chapters");
    EXPECT_EQ(book(1)->buttonImage->color, All<DivisionsController>()[0]->goldSprite);
}

TEST_F(SelectionScreensTest, ChapterNames) {
    EXPECT_EQ(WorldItem::ChapterName(0, 0), "Introduction");
    EXPECT_EQ(WorldItem::ChapterName(0, 1), "Chapter 1");
    EXPECT_EQ(WorldItem::ChapterName(19, 0), "Psalm 1");
    EXPECT_EQ(WorldItem::ChapterName(19, 22), "Psalm 23");
    EXPECT_EQ(WorldItem::ChapterName(1, 1), "Chapter 2");
}

TEST_F(SelectionScreensTest, ClassicChapterStatesAndLabels) {
    GameState::currentWorld = 1;  // Genesis: chapter 1 of 5 levels, chapter 2
    const int32_t n0 = Zenivo::Utils::GetNumLevels(1, 0);
    const int32_t n1 = Zenivo::Utils::GetNumLevels(1, 1);
    Load("SelectSubworld");
    EXPECT_EQ(Find("TitleBar")->FindChild("Title")->GetComponent<engine::Text>()->text, "GENESIS");
    EXPECT_EQ(Label(Row(0)->itemName), "Chapter 1");
    EXPECT_EQ(Label(Row(0)->processText), "0/" + std::to_string(n0));
    EXPECT_TRUE(Row(0)->button->interactable);
    EXPECT_EQ(Label(Row(1)->processText), "0/" + std::to_string(n1));
    EXPECT_FALSE(Row(1)->button->interactable);
    EXPECT_EQ(Row(1)->play->sprite, "lock");
    EXPECT_FLOAT_EQ(Row(1)->itemName->color.a, 0.5f);
    // A locked chapter's count is muted with its name (the lock tells the state), not the gold
    // figure of the chapter in progress.
    EXPECT_EQ(Row(1)->processText->color, Row(1)->itemName->color);
    EXPECT_NE(Row(1)->processText->color, Row(0)->processText->color);
    EXPECT_FALSE(Row(1)->processText->bold);
    // The chapter in progress glows; rows are cards with no separator under the last.
    EXPECT_TRUE(Row(0)->glow->activeSelf());
    EXPECT_FALSE(Row(1)->glow->activeSelf());
    EXPECT_EQ(Row(1)->botLine, nullptr);

    // Three verses done in chapter 1; then chapter 1 done and chapter 2 in progress.
    SecurePrefs::SetString("unlockedinfo_world_1", "0|3");
    Load("SelectSubworld");
    EXPECT_EQ(Label(Row(0)->processText), "3/" + std::to_string(n0));
    SecurePrefs::SetString("unlockedinfo_world_1", "1|0");
    Load("SelectSubworld");
    EXPECT_EQ(Label(Row(0)->processText), std::to_string(n0) + "/" + std::to_string(n0));
    EXPECT_EQ(Row(0)->play->sprite, "check");
    EXPECT_EQ(Row(0)->itemNumberBack->color, Row(0)->goldColor);
    EXPECT_TRUE(Row(1)->button->interactable);
    Tap(Row(1)->gameObject());
    EXPECT_EQ(Scene(), "SelectLevel");
    EXPECT_EQ(GameState::currentSubWorld, 1);
    EXPECT_EQ(GameState::currentSubWorldName, "Chapter 2");
}

TEST_F(SelectionScreensTest, PsalmRowsAndAChapterFinishedInChapterMode) {
    SetMode(ModeType::CHAPTER);
    GameState::currentWorld = 19;
    const int32_t n = Zenivo::Utils::GetNumLevels(19, 22);
    for (int l = 0; l < n; ++l) Progress()->SaveDoneVerse(ModeType::CHAPTER, 19, 22, l);
    Load("SelectSubworld");
    EXPECT_EQ(Find("TitleBar")->FindChild("Title")->GetComponent<engine::Text>()->text, "PSALMS");
    EXPECT_EQ(Label(Row(22)->itemName), "Psalm 23");
    EXPECT_EQ(Label(Row(22)->processText), std::to_string(n) + "/" + std::to_string(n));
    // Done is shown by the tick at full strength, not greyed like a locked row.
    EXPECT_FLOAT_EQ(Row(22)->itemName->color.a, 1.0f);
    EXPECT_EQ(Row(22)->play->sprite, "check");
    EXPECT_TRUE(Row(22)->button->interactable);
    EXPECT_TRUE(Find("Subtitle") != nullptr);
    // Bring the last row into view, then press it: the reset is offered.
    Find("Chapters")->GetComponent<engine::ScrollView>()->SetVerticalNormalizedPosition(0);
    driver.Step(2);
    Tap(Row(22)->gameObject());
    EXPECT_EQ(Scene(), "SelectSubworld");
    EXPECT_TRUE(DialogController::instance()->IsDialogShowing(DialogType::ResetRandom));
}

TEST_F(SelectionScreensTest, VerseStatesLabelsAndTitle) {
    GameState::currentWorld = 1;
    GameState::currentSubWorld = 0;
    Load("SelectLevel");
    auto buttons = All<LevelButton>();
    ASSERT_EQ(buttons.size(), static_cast<size_t>(Zenivo::Utils::GetNumLevels(1, 0)));
    EXPECT_EQ(All<SelectLevelController>()[0]->bookChapterText->text, "Genesis 1");
    // An Introduction chapter's verse screen bears the name of its row.
    for (int32_t chapter : {0, 1}) {
        EXPECT_EQ(SelectLevelController::Title(0, chapter), WorldItem::ChapterName(0, chapter));
    }
    EXPECT_EQ(SelectLevelController::Title(0, 1), "Chapter 1");
    EXPECT_EQ(buttons[0]->state, LevelButton::State::Current);
    EXPECT_EQ(buttons[0]->levelText->text, "1");
    for (size_t i = 1; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->state, LevelButton::State::Locked);
        EXPECT_FALSE(buttons[i]->button->interactable);
    }
    // A locked verse cannot be pressed.
    Tap(buttons[2]->gameObject());
    EXPECT_EQ(Scene(), "SelectLevel");

    SecurePrefs::SetString("unlockedinfo_world_1", "0|2");
    Load("SelectLevel");
    buttons = All<LevelButton>();
    EXPECT_EQ(buttons[0]->state, LevelButton::State::Solved);
    EXPECT_EQ(buttons[1]->state, LevelButton::State::Solved);
    EXPECT_EQ(buttons[2]->state, LevelButton::State::Current);
    EXPECT_EQ(All<SelectLevelController>()[0]->progressText->text,
              "2 of " + std::to_string(buttons.size()) + " verses found");
    Tap(buttons[1]->gameObject());  // a solved verse is replayed
    EXPECT_EQ(Scene(), "MainEx");
    EXPECT_EQ(GameState::currentLevel, 1);

    // A chapter of one verse says "verse"; a finished chapter says so with a real dash.
    GameState::currentWorld = 0;
    GameState::currentSubWorld = 1;
    SecurePrefs::SetString("unlockedinfo_world_0", "1|0");
    Load("SelectLevel");
    EXPECT_EQ(All<SelectLevelController>()[0]->progressText->text, "0 of 1 verse found");
    GameState::currentWorld = 1;
    GameState::currentSubWorld = 0;
    SecurePrefs::SetString("unlockedinfo_world_1", "1|0");
    Load("SelectLevel");
    EXPECT_EQ(All<SelectLevelController>()[0]->progressText->text,
              "Chapter complete \u2013 every verse found");
}

TEST_F(SelectionScreensTest, LaterChaptersAreLockedAndTwoVerseLevelsShowBothNumbers) {
    GameState::currentWorld = 1;
    GameState::currentSubWorld = 1;
    Load("SelectLevel");
    for (auto* b : All<LevelButton>()) EXPECT_EQ(b->state, LevelButton::State::Locked);
    GameState::currentWorld = 43;
    GameState::currentSubWorld = 10;
    Load("SelectLevel");
    ASSERT_EQ(All<LevelButton>().size(), 1u);
    EXPECT_EQ(All<LevelButton>()[0]->levelText->text, "35\u201336");
    EXPECT_EQ(SelectLevelController::Title(52, 4), "1 Thessalonians 5");
    EXPECT_EQ(SelectLevelController::Title(19, 22), "Psalm 23");
}

// A long list fades at each end that has more to show; a list that fits shows no fade.
TEST_F(SelectionScreensTest, ListsFadeOnlyAtEndsWithMoreToShow) {
    GameState::currentWorld = 19;
    Load("SelectSubworld");
    driver.Step(2);
    engine::GameObject* list = Find("Chapters");
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->FindChild("FadeTop")->activeSelf());
    EXPECT_TRUE(list->FindChild("FadeBottom")->activeSelf());
    list->GetComponent<engine::ScrollView>()->SetVerticalNormalizedPosition(0);
    driver.Step(2);
    EXPECT_TRUE(list->FindChild("FadeTop")->activeSelf());
    EXPECT_FALSE(list->FindChild("FadeBottom")->activeSelf());
    GameState::currentWorld = 0;
    Load("SelectSubworld");
    driver.Step(2);
    EXPECT_FALSE(Find("Chapters")->FindChild("FadeTop")->activeSelf());
    EXPECT_FALSE(Find("Chapters")->FindChild("FadeBottom")->activeSelf());
}

TEST_F(SelectionScreensTest, PagerMath) {
    EXPECT_EQ(SnapScrollRect::PagePoints(1), std::vector<float>{0.0f});
    EXPECT_EQ(SnapScrollRect::PagePoints(3), (std::vector<float>{0.0f, 0.5f, 1.0f}));
    const auto pts = SnapScrollRect::PagePoints(5);          // 0, .25, .5, .75, 1
    EXPECT_EQ(SnapScrollRect::NearestPage(pts, 0.125f), 0);  // a tie takes the first
    EXPECT_EQ(SnapScrollRect::NearestPage(pts, 0.63f), 3);
    struct Swipe {
        int32_t current;
        float position;
        int32_t direction;
        int32_t page;
    };
    const Swipe swipes[] = {
        {1, 0.27f, 1, 1},   // barely moved: within a fifth of a step, stays
        {1, 0.32f, 1, 2},   // forward past the fifth: the next page
        {1, 0.20f, -1, 1},  // a short flick back, within a fifth: stays
        {1, 0.18f, -1, 0},  // back past the fifth: page 0
        {4, 1.05f, 1, 4},   // forward past the end: the last page
        {0, -0.1f, -1, 0},  // backward past the start: the first page
        {2, 0.45f, -1, 1},
    };
    for (const Swipe& s : swipes) {
        EXPECT_EQ(SnapScrollRect::SwipePage(pts, s.current, s.position, s.direction, 0.25f), s.page)
            << s.current << " " << s.position << " " << s.direction;
    }
    EXPECT_FLOAT_EQ(SnapScrollRect::GlideStep(0, 1, 0.1f, 10, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(SnapScrollRect::GlideStep(0, 1, 0.1f, 10, 5.0f), 1.0f);
}

TEST_F(SelectionScreensTest, PageButtonsGlideToTheNextPageAndLightItsDot) {
    Load("SelectWorld");
    SnapScrollRect* pager = Pager();
    ASSERT_EQ(pager->index, 0);
    Tap("NextPage");
    driver.StepSeconds(2.0f);
    EXPECT_EQ(pager->index, 1);
    EXPECT_FALSE(pager->lerp);
    EXPECT_NEAR(Find("Pager")->GetComponent<engine::ScrollView>()->horizontalNormalizedPosition(),
                pager->points[1], 0.01f);
    EXPECT_EQ(pager->indicators[1]->color, engine::Color::Hex(pager->dotOn));
    EXPECT_EQ(pager->indicators[0]->color, engine::Color::Hex(pager->dotOff));
    Tap("PreviousPage");
    driver.StepSeconds(2.0f);
    EXPECT_EQ(pager->index, 0);
}

// A page button works only where there is a page to go to, and looks it: on the first page
// "<" is disabled and faded, on the last ">"; in between both are live at full strength.
TEST_F(SelectionScreensTest, PageButtonsAreDisabledAndFadedAtTheEnds) {
    Load("SelectWorld");
    SnapScrollRect* pager = Pager();
    auto* previous = Find("PreviousPage")->GetComponent<engine::Button>();
    auto* next = Find("NextPage")->GetComponent<engine::Button>();
    const auto shows = [&](engine::Button* b, bool live) {
        driver.Step(2);
        EXPECT_EQ(b->interactable, live) << b->gameObject()->name() << " on page " << pager->index;
        EXPECT_FLOAT_EQ(b->gameObject()->alpha(), live ? 1.0f : DisabledLook::DISABLED_ALPHA)
            << b->gameObject()->name() << " on page " << pager->index;
    };
    ASSERT_EQ(pager->index, 0);
    shows(previous, false);
    shows(next, true);
    Tap("PreviousPage");  // nothing to go back to
    driver.StepSeconds(1.0f);
    EXPECT_EQ(pager->index, 0);
    Tap("NextPage");
    driver.StepSeconds(1.5f);
    shows(previous, true);
    shows(next, true);
    pager->SetPage(pager->screens - 1);
    shows(previous, true);
    shows(next, false);
}

// The Introduction's page holds, under its one tile, a welcome saying what it is.
TEST_F(SelectionScreensTest, TheIntroductionsPageExplainsItself) {
    Load("SelectWorld");
    engine::GameObject* page = Find("Division_0");
    ASSERT_NE(page, nullptr);
    engine::GameObject* welcome = page->FindChild("Welcome");
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->FindChild("Heading")->GetComponent<engine::Text>()->text, "Start here");
    const engine::Text* body = welcome->FindChild("Text")->GetComponent<engine::Text>();
    EXPECT_NE(body->text.find("Genesis"), std::string::npos);
    EXPECT_LE(body->PreferredHeight(), body->gameObject()->size().y + 1);
    // Under the tile, clear of it, and inside the page.
    engine::GameObject* tile = Find("Book_0");
    const float tileFoot = tile->position().y - tile->size().y * 0.005f;
    const float welcomeTop = welcome->position().y + welcome->size().y * 0.005f;
    EXPECT_LT(welcomeTop, tileFoot);
    EXPECT_GT(welcome->position().y - welcome->size().y * 0.005f,
              page->position().y - page->size().y * 0.005f);
    EXPECT_EQ(Find("Division_1")->FindChild("Welcome"), nullptr);
}

TEST_F(SelectionScreensTest, TitlesStayClearOfTheBackButton) {
    GameState::currentWorld = 1;
    for (const char* scene : {"SelectMode", "SelectWorld", "SelectSubworld", "SelectLevel"}) {
        Load(scene);
        engine::GameObject* bar = Find("TitleBar");
        ASSERT_NE(bar, nullptr) << scene;
        engine::GameObject* title = bar->FindChild("Title");
        engine::GameObject* back = bar->FindChild("Back");
        ASSERT_TRUE(title && back) << scene;
        const float titleLeft = title->localPosition().x - title->size().x / 2;
        const float backRight = back->localPosition().x + back->size().x / 2;
        EXPECT_GT(titleLeft, backRight) << scene;
        // A title shrunk to fit its box is clear of the button too.
        auto* text = title->GetComponent<engine::Text>();
        EXPECT_LE(text->PreferredWidth(), title->size().x) << scene;
    }
}

TEST_F(SelectionScreensTest, SwipesTurnThePage) {
    Load("SelectWorld");
    SnapScrollRect* pager = Pager();
    auto* view = Find("Pager")->GetComponent<engine::ScrollView>();
    const engine::Vec2 c = Find("Pager")->position();
    // A quick flick to the left: the next page.
    driver.PressWorld(c + engine::Vec2{1.5f, 0});
    for (int i = 1; i <= 5; ++i) {
        driver.MoveWorld(c + engine::Vec2{1.5f - 0.5f * i, 0});
        driver.Step();
    }
    driver.ReleaseWorld(c + engine::Vec2{-1.0f, 0});
    driver.StepSeconds(2.0f);
    EXPECT_EQ(pager->index, 1);
    EXPECT_NEAR(view->horizontalNormalizedPosition(), pager->points[1], 0.01f);
    // A slow drag to the right by most of a page: the nearest page, the first.
    driver.PressWorld(c + engine::Vec2{-2.0f, 0});
    for (int i = 1; i <= 30; ++i) {
        driver.MoveWorld(c + engine::Vec2{-2.0f + 0.15f * i, 0});
        driver.Step();
    }
    driver.Step(10);
    driver.ReleaseWorld(c + engine::Vec2{2.5f, 0});
    driver.StepSeconds(2.0f);
    EXPECT_EQ(pager->index, 0);
    EXPECT_NEAR(view->horizontalNormalizedPosition(), pager->points[0], 0.01f);
}

TEST_F(SelectionScreensTest, TheVerseListOfAnEarlierBookScrollsToItsVerseInProgress) {
    // A chapter of eighty verses, far more than the list shows at once, and a later book.
    std::vector<std::string> lines;
    for (int v = 1; v <= 80; ++v) {
        lines.push_back("Ge1:" + std::to_string(v) +
                        " And God saw the light, that it was good: and God divided the light.");
    }
    lines.push_back("Exo1:1 Now these are the names of the children of Israel.");
    FixturePack longChapter(lines);
    ASSERT_TRUE(longChapter.Ok()) << longChapter.Error();
    longChapter.Use();
    ASSERT_GE(Zenivo::Utils::GetNumLevels(1, 0), 60);
    auto inView = [&](int index) {
        engine::GameObject* view = Find("Verses");
        float half = view->size().y / 2 / engine::Camera::PIXELS_PER_UNIT;
        float y = All<LevelButton>()[index]->gameObject()->position().y - view->position().y;
        return y < half && y > -half;
    };
    // Genesis 1 is at verse 55 while the furthest play is in Exodus.
    SecurePrefs::SetString("unlockedinfo_world_1", "0|55");
    Prefs::unlockedWorld = 2;
    Prefs::unlockedSubWorld = 0;
    Prefs::unlockedLevel = 0;
    GameState::currentWorld = 1;
    GameState::currentSubWorld = 0;
    Load("SelectLevel");
    driver.Step(2);
    EXPECT_TRUE(inView(55));
    EXPECT_FALSE(inView(0));
}

TEST_F(SelectionScreensTest, ClassicChapterListOpensAtTheChapterInProgress) {
    // A book of thirty one-verse chapters, more than the list shows at once.
    std::vector<std::string> lines;
    for (int c = 1; c <= 30; ++c) {
        lines.push_back("Ge" + std::to_string(c) + ":1 In the beginning God created the heaven.");
    }
    FixturePack longBook(lines);
    ASSERT_TRUE(longBook.Ok()) << longBook.Error();
    longBook.Use();
    ASSERT_EQ(Zenivo::Utils::GetNumSubworlds(1), 30);
    GameState::currentWorld = 1;
    // Whether a row's middle lies inside the list's view.
    auto inView = [&](int row) {
        engine::GameObject* view = Find("Chapters");
        float half = view->size().y / 2 / engine::Camera::PIXELS_PER_UNIT;
        float y = Row(row)->gameObject()->position().y - view->position().y;
        return y < half && y > -half;
    };
    Load("SelectSubworld");
    EXPECT_TRUE(inView(0));

    SecurePrefs::SetString("unlockedinfo_world_1", "24|0");
    Load("SelectSubworld");
    EXPECT_TRUE(inView(24));
    EXPECT_FALSE(inView(0));
    // A count as wide as 150/176 stays on one line.
    Row(24)->processText->text = "150/176";
    EXPECT_EQ(Row(24)->processText->Lines().size(), 1u);

    // The random modes keep the list at its top.
    SetMode(ModeType::CHAPTER);
    GameState::currentWorld = 1;
    Load("SelectSubworld");
    EXPECT_TRUE(inView(0));
    Pack().Use();
}

// In every window shape each division page holds all its books: every card within the page
// under its title, none over another, and each name and progress line on one line inside its
// card at a readable size.
TEST_F(SelectionScreensTest, EveryBookPageHoldsItsBooksInEveryShape) {
    struct Portrait {
        ~Portrait() { engine::Camera::SetScreenSize(720, 1280); }
    } restore;
    struct Shape {
        int w, h;
    };
    for (const Shape s : {Shape{720, 1280}, Shape{1280, 720}, Shape{1024, 768}, Shape{844, 390},
                          Shape{1080, 2400}, Shape{640, 640}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        engine::Camera::SetScreenSize(s.w, s.h);
        Load("SelectWorld");
        auto box = [](engine::GameObject* o) {
            const engine::Vec2 c = o->position() * engine::Camera::PIXELS_PER_UNIT;
            const engine::Vec2 k = o->lossyScale() * engine::Camera::PIXELS_PER_UNIT;
            return Box{c, {o->size().x * k.x, o->size().y * k.y}};
        };
        const Box pager = box(Find("Pager"));
        for (int d = 0; d < 10; ++d) {
            engine::GameObject* page = Find("Division_" + std::to_string(d));
            ASSERT_NE(page, nullptr);
            engine::GameObject* books = page->FindChild("Books");
            const Box rule = box(page->FindChild("Rule"));
            std::vector<Box> cards;
            for (int b = 0; b < books->childCount(); ++b) {
                engine::GameObject* card = books->GetChild(b);
                SCOPED_TRACE(card->name());
                const Box c = box(card->FindChild("Rim"));
                EXPECT_LE(c.Top(), rule.Bottom() + 0.5f);
                EXPECT_GE(c.Bottom(), pager.Bottom() - 0.5f);
                for (const Box& other : cards) EXPECT_FALSE(c.Overlaps(other));
                cards.push_back(c);
                for (const char* part : {"Name", "Progress"}) {
                    auto* label = card->FindChild(part)->GetComponent<engine::Text>();
                    EXPECT_FALSE(label->wrap) << part;
                    EXPECT_LE(label->PreferredWidth(), label->gameObject()->size().x + 1) << part;
                    EXPECT_GE(label->fontSize, Theme::TEXT_MIN - 6) << part;
                }
            }
        }
    }
}
