#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Camera.h"
#include "engine/ui/FocusNavigator.h"
#include "tests/menus/MenuFixture.h"
#include "ui/Dialog.h"

namespace {

using engine::FocusNavigator;
using Key = engine::Input::Key;

// The menus and dialogs driven from the keyboard alone, on the real scenes.
class KeyboardFocusTest : public MenuFixture {
  protected:
    void Press(Key key) {
        driver.PressKey(key);
        driver.Step();
    }
    static engine::GameObject* FocusedObject() {
        engine::Button* b = FocusNavigator::Focused();
        return b ? b->gameObject() : nullptr;
    }
    static std::string FocusedName() {
        engine::GameObject* o = FocusedObject();
        return o ? o->name() : "";
    }
    static engine::Button* ButtonOf(const std::string& name) {
        engine::GameObject* o = Find(name);
        return o ? o->GetComponent<engine::Button>() : nullptr;
    }
    // Tabs until the named button has the focus; false when a whole round never reaches it.
    bool TabTo(const std::string& name) {
        for (size_t i = 0; i <= FocusNavigator::Order().size(); ++i) {
            if (FocusedName() == name) return true;
            Press(Key::Tab);
        }
        return FocusedName() == name;
    }
    static bool Within(engine::GameObject* o, engine::GameObject* root) {
        for (; o; o = o->parent()) {
            if (o == root) return true;
        }
        return false;
    }
};

TEST_F(KeyboardFocusTest, TabAndArrowsWalkTheMenuAndEnterPressesTheFocusedButton) {
    Load("Home");
    ASSERT_EQ(Scene(), "Home");
    // Nothing shows the focus until a focus key is used; Enter alone presses nothing.
    EXPECT_EQ(FocusNavigator::Focused(), nullptr);
    Press(Key::Enter);
    driver.StepSeconds(1.0f);
    EXPECT_EQ(Scene(), "Home");

    std::vector<engine::Button*> order = FocusNavigator::Order();
    ASSERT_GE(order.size(), 3u);
    ASSERT_NE(std::find(order.begin(), order.end(), ButtonOf("PlayButton")), order.end());
    // The first Tab shows the focus on the first button; each Tab moves one on, round to the
    // first again, and Shift+Tab comes back.
    Press(Key::Tab);
    EXPECT_EQ(FocusNavigator::Focused(), order[0]);
    Press(Key::Tab);
    EXPECT_EQ(FocusNavigator::Focused(), order[1]);
    Press(Key::BackTab);
    EXPECT_EQ(FocusNavigator::Focused(), order[0]);
    Press(Key::BackTab);
    EXPECT_EQ(FocusNavigator::Focused(), order.back());
    // Reading order: no later button stands above an earlier one by more than a row.
    for (size_t i = 1; i < order.size(); ++i) {
        EXPECT_LE(order[i]->gameObject()->position().y,
                  order[i - 1]->gameObject()->position().y + 0.25f)
            << order[i]->gameObject()->name();
    }
    // An arrow goes to a button on that side, or stays at the edge.
    engine::Button* from = FocusNavigator::Focused();
    Press(Key::Up);
    engine::Button* above = FocusNavigator::Focused();
    ASSERT_NE(above, nullptr);
    if (above != from) {
        EXPECT_GT(above->gameObject()->position().y, from->gameObject()->position().y);
        Press(Key::Down);
        EXPECT_LT(FocusNavigator::Focused()->gameObject()->position().y,
                  above->gameObject()->position().y);
    }

    // A pointer press puts the focus away.
    driver.PressWorld({-100, -100});
    driver.Step();
    driver.ReleaseWorld({-100, -100});
    driver.Step();
    EXPECT_EQ(FocusNavigator::Focused(), nullptr);

    // Enter presses the focused button: Play leads to the mode selection.
    ASSERT_TRUE(TabTo("PlayButton"));
    Press(Key::Enter);
    driver.StepSeconds(1.5f);
    EXPECT_EQ(Scene(), "SelectMode");
    // The focus stays shown for the keyboard: it is on the new screen's first button; Space
    // presses too.
    ASSERT_EQ(FocusNavigator::Focused(), FocusNavigator::Order().front());
    engine::Ref<engine::Button> first = FocusNavigator::Focused();
    Press(Key::Space);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->clickCount(), 1);
}

TEST_F(KeyboardFocusTest, AnOpenDialogTakesTheFocusAndGivesItBackWhenItCloses) {
    Load("Home");
    ASSERT_TRUE(TabTo("SettingsButton"));
    Press(Key::Space);
    driver.StepSeconds(0.6f);
    ASSERT_TRUE(DialogController::AnyDialogShowing());
    Dialog* dialog = DialogController::instance()->current.Get();
    ASSERT_NE(dialog, nullptr);
    // The focus is inside the dialog and every Tab keeps it there: the screen beneath is out.
    std::vector<engine::Button*> order = FocusNavigator::Order();
    ASSERT_FALSE(order.empty());
    for (engine::Button* b : order) {
        EXPECT_TRUE(Within(b->gameObject(), dialog->gameObject())) << b->gameObject()->name();
    }
    for (size_t i = 0; i <= order.size(); ++i) {
        EXPECT_TRUE(Within(FocusedObject(), dialog->gameObject())) << FocusedName();
        Press(Key::Tab);
    }
    // Escape stays the back key: it closes the dialog, and the focus is back on Settings.
    Press(Key::Back);
    driver.StepSeconds(0.6f);
    EXPECT_FALSE(DialogController::AnyDialogShowing());
    EXPECT_EQ(FocusedName(), "SettingsButton");
    EXPECT_EQ(Scene(), "Home");
}

}  // namespace

namespace {

TEST_F(KeyboardFocusTest, GoingBackToAMenuScreenPutsTheFocusWhereItWas) {
    Load("Home");
    ASSERT_TRUE(TabTo("PlayButton"));
    Press(Key::Enter);
    driver.StepSeconds(1.5f);
    ASSERT_EQ(Scene(), "SelectMode");
    // A screen not visited before: its first button. Move on from it, then go back.
    ASSERT_EQ(FocusNavigator::Focused(), FocusNavigator::Order().front());
    Press(Key::Tab);
    const std::string chosen = FocusedName();
    ASSERT_FALSE(chosen.empty());
    Press(Key::Back);
    driver.StepSeconds(1.5f);
    ASSERT_EQ(Scene(), "Home");
    EXPECT_EQ(FocusedName(), "PlayButton");
    // And forward again: the mode screen's button the keys left it on.
    Press(Key::Enter);
    driver.StepSeconds(1.5f);
    ASSERT_EQ(Scene(), "SelectMode");
    EXPECT_EQ(FocusedName(), chosen);
}

}  // namespace

// The mode cards stand in a column in portrait and two by two in landscape: the arrows walk
// them as they stand (to a card or the information button on it), Tab in reading order, and
// Enter opens the mode focused.
TEST_F(KeyboardFocusTest, TheModeCardsAreWalkedAsTheyStandInEachShape) {
    struct Portrait {
        ~Portrait() { engine::Camera::SetScreenSize(720, 1280); }
    } restore;
    struct Case {
        int w, h;
        Key toChapter;  // from Classic: the card beside or under it
        Key toBook;     // from Classic: Book, under it in landscape, further down in portrait
        int bookSteps;  // cards passed on the way
    };
    for (const Case c : {Case{720, 1280, Key::Down, Key::Down, 2},
                         Case{1280, 720, Key::Right, Key::Down, 1},
                         Case{1024, 768, Key::Right, Key::Down, 1}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        engine::Camera::SetScreenSize(c.w, c.h);
        Load("SelectMode");
        ASSERT_TRUE(TabTo("ClassicButton"));
        Press(c.toChapter);
        EXPECT_TRUE(Within(FocusedObject(), Find("ChapterButton"))) << FocusedName();
        // Book is the next card that way (past the Chapter card and its information button in
        // portrait); the walk never passes through another card.
        ASSERT_TRUE(TabTo("ClassicButton"));
        for (int i = 0; i < c.bookSteps + 2 && !Within(FocusedObject(), Find("BookButton")); ++i) {
            Press(c.toBook);
            EXPECT_FALSE(Within(FocusedObject(), Find("BibleButton")));
        }
        EXPECT_TRUE(Within(FocusedObject(), Find("BookButton"))) << FocusedName();
        // Tab order among the cards is reading order.
        std::vector<std::string> cards;
        for (engine::Button* b : FocusNavigator::Order()) {
            const std::string& n = b->gameObject()->name();
            if (n == "ClassicButton" || n == "ChapterButton" || n == "BookButton" ||
                n == "BibleButton") {
                cards.push_back(n);
            }
        }
        EXPECT_EQ(cards, (std::vector<std::string>{"ClassicButton", "ChapterButton", "BookButton",
                                                   "BibleButton"}));
        ASSERT_TRUE(TabTo("BookButton"));
        Press(Key::Enter);
        driver.StepSeconds(1.0f);
        EXPECT_EQ(Scene(), "SelectWorld");
        EXPECT_EQ(ModeController::Current(), ModeType::BOOK);
    }
}
