#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/Image.h"
#include "engine/ui/Painter.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/EngineTest.h"

using engine::Button;
using engine::FocusNavigator;
using engine::GameObject;
using engine::Image;
using engine::Vec2;
using Key = engine::Input::Key;

namespace {

// Keeps the world box of every mesh a frame would draw.
class BoxPainter : public engine::Painter {
  public:
    float PixelsPerUnit() const override { return 100; }
    void DrawMesh(const engine::Mesh& mesh) override {
        Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
        Vec2 hi{-lo.x, -lo.y};
        for (const auto& v : mesh.vertices) {
            lo = {std::min(lo.x, v.pos.x), std::min(lo.y, v.pos.y)};
            hi = {std::max(hi.x, v.pos.x), std::max(hi.y, v.pos.y)};
        }
        boxes.push_back({lo, hi});
    }
    void DrawText(const TextRun&) override {}
    std::vector<std::pair<Vec2, Vec2>> boxes;
};

// A canvas as scenes build it, with a 3 x 2 grid of buttons (canvas pixels from the centre):
//   A(-200,300) B(0,300)  C(200,300)
//   D(-200,0)   E(0,0)    F(200,0)
// The focus starts away, as at launch.
class FocusNavigatorTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        FocusNavigator::Reset();
        engine::Camera::SetScreenSize(720, 1280);
        canvas = GameObject::Create("Canvas");
        canvas->SetLocalScale(0.01f);
        canvas->SetSize({720, 1280});
        const char* names = "ABCDEF";
        for (int i = 0; i < 6; ++i) {
            buttons.push_back(MakeButton(std::string(1, names[i]),
                                         {-200.0f + 200.0f * (i % 3), i < 3 ? 300.0f : 0.0f}));
        }
        driver.Step();
    }
    void TearDown() override {
        FocusNavigator::Reset();
        EngineTest::TearDown();
    }

    Button* MakeButton(const std::string& name, Vec2 pos, GameObject* parent = nullptr) {
        auto* o = GameObject::Create(name, parent ? parent : canvas);
        o->SetLocalPosition(pos);
        o->SetSize({120, 80});
        o->AddComponent<Image>();
        auto* b = o->AddComponent<Button>();
        b->onClick.Add([this, name] { clicked += name; });
        return b;
    }
    void Press(Key key) {
        driver.PressKey(key);
        driver.Step();
    }
    static std::string Focused() {
        Button* b = FocusNavigator::Focused();
        return b ? b->gameObject()->name() : "";
    }
    static std::string Order() {
        std::string s;
        for (Button* b : FocusNavigator::Order()) s += b->gameObject()->name();
        return s;
    }

    GameObject* canvas = nullptr;
    std::vector<Button*> buttons;
    std::string clicked;
};

TEST_F(FocusNavigatorTest, TabWalksRowsInReadingOrderAndArrowsGoToTheNearestOnThatSide) {
    EXPECT_EQ(Order(), "ABCDEF");
    EXPECT_EQ(Focused(), "");
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "A");
    struct Case {
        Key key;
        const char* to;
    };
    // From A: every key in turn, each from where the previous one left the focus.
    for (Case c :
         {Case{Key::Tab, "B"}, Case{Key::Tab, "C"}, Case{Key::Tab, "D"}, Case{Key::BackTab, "C"},
          Case{Key::Down, "F"}, Case{Key::Down, "F"}, Case{Key::Left, "E"}, Case{Key::Up, "B"},
          Case{Key::Up, "B"}, Case{Key::Left, "A"}, Case{Key::Left, "A"}, Case{Key::BackTab, "F"},
          Case{Key::Tab, "A"}, Case{Key::Right, "B"}}) {
        Press(c.key);
        EXPECT_EQ(Focused(), c.to) << static_cast<int>(c.key);
    }
}

TEST_F(FocusNavigatorTest, OnlyButtonsThePointerCouldPressTakeTheFocus) {
    buttons[1]->interactable = false;
    buttons[2]->gameObject()->SetLocalPosition({500, 300});  // off the canvas
    EXPECT_EQ(Order(), "ADEF");
    // An overlay over the whole canvas with a button of its own: a dialog.
    GameObject* dialog = GameObject::Create("Dialog", canvas);
    dialog->SetSize({720, 1280});
    dialog->AddComponent<Image>()->color = engine::Color(0, 0, 0, 0.5f);
    MakeButton("Ok", {0, -300}, dialog);
    dialog->SetActive(false);
    driver.Step();
    Press(Key::Tab);
    Press(Key::Tab);
    ASSERT_EQ(Focused(), "D");
    // The dialog takes the focus while it shows and gives it back to D when it goes.
    dialog->SetActive(true);
    driver.Step();
    EXPECT_EQ(Order(), "Ok");
    EXPECT_EQ(Focused(), "Ok");
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "Ok");
    Press(Key::Enter);
    EXPECT_EQ(clicked, "Ok");
    dialog->SetActive(false);
    driver.Step();
    EXPECT_EQ(Focused(), "D");
}

TEST_F(FocusNavigatorTest, EnterAndSpaceAreTheFocusedButtonsOnlyWhileTheFocusShows) {
    auto keysLeft = [&](Key key) {
        driver.PressKey(key);
        // What a reader after the user-interface system sees in this frame.
        bool seen = false;
        auto* o = GameObject::Create("Reader");
        struct Reader : engine::Component {
            Key key;
            bool* seen;
            void Update() override { *seen = *seen || engine::Input::KeyDown(key); }
        };
        auto* r = o->AddComponent<Reader>();
        r->key = key;
        r->seen = &seen;
        driver.Step();
        GameObject::Destroy(o);
        driver.Step();
        return seen;
    };
    // Focus away: the keys are the game's (the play screen's typed words, its shuffle).
    EXPECT_TRUE(keysLeft(Key::Enter));
    EXPECT_TRUE(keysLeft(Key::Space));
    EXPECT_EQ(clicked, "");
    Press(Key::Tab);
    EXPECT_FALSE(keysLeft(Key::Enter));
    EXPECT_FALSE(keysLeft(Key::Space));
    EXPECT_EQ(clicked, "AA");
    // The back key is never taken.
    EXPECT_TRUE(keysLeft(Key::Back));
    // A typed letter, or a pointer press, puts the focus away and gives the keys back.
    driver.TypeLetter('g');
    driver.Step();
    EXPECT_EQ(Focused(), "");
    EXPECT_TRUE(keysLeft(Key::Enter));
    Press(Key::Tab);
    driver.PressWorld({0, -4});
    driver.Step();
    driver.ReleaseWorld({0, -4});
    driver.Step();
    EXPECT_EQ(Focused(), "");
    EXPECT_EQ(clicked, "AA");
}

TEST_F(FocusNavigatorTest, TheKeysWalkAWholeListScrollingItAsTheyGo) {
    for (Button* b : buttons) b->gameObject()->SetActive(false);
    // A 400 x 300 viewport over a column of ten 100-pixel rows: three show at a time.
    auto* view = GameObject::Create("View", canvas);
    view->SetSize({400, 300});
    view->AddComponent<Image>();
    auto* content = GameObject::Create("Content", view);
    content->SetPivot({0.5f, 1});
    content->SetSize({400, 1000});
    content->SetLocalPosition({0, 150});
    auto* scroll = view->AddComponent<engine::ScrollView>();
    scroll->content = content;
    for (int i = 0; i < 10; ++i) {
        MakeButton(std::to_string(i), {0, -50.0f - 100.0f * i}, content)
            ->gameObject()
            ->SetSize({300, 80});
    }
    driver.Step();
    EXPECT_EQ(Order(), "012");
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "0");
    for (int i = 1; i < 10; ++i) {
        Press(Key::Down);
        ASSERT_EQ(Focused(), std::to_string(i));
    }
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
    Press(Key::Down);
    EXPECT_EQ(Focused(), "9");
    for (int i = 8; i >= 0; --i) {
        Press(Key::BackTab);
        ASSERT_EQ(Focused(), std::to_string(i));
    }
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST_F(FocusNavigatorTest, AScreenVisitedAgainAndEachClosedDialogGiveTheFocusBackWhereItWas) {
    // Two screens as scenes: the grid of this fixture, and a row of X, Y, Z.
    engine::Engine::RegisterScene("Grid", [this] {
        canvas = GameObject::Create("Canvas");
        canvas->SetLocalScale(0.01f);
        canvas->SetSize({720, 1280});
        for (int i = 0; i < 6; ++i) {
            MakeButton(std::string(1, "ABCDEF"[i]),
                       {-200.0f + 200.0f * (i % 3), i < 3 ? 300.0f : 0.0f});
        }
    });
    engine::Engine::RegisterScene("Row", [this] {
        canvas = GameObject::Create("Canvas");
        canvas->SetLocalScale(0.01f);
        canvas->SetSize({720, 1280});
        for (int i = 0; i < 3; ++i) MakeButton(std::string(1, "XYZ"[i]), {-200.0f + 200.0f * i, 0});
    });
    auto load = [this](const char* scene) {
        ASSERT_TRUE(engine::Engine::LoadSceneNow(scene));
        driver.Step();
    };
    load("Grid");
    Press(Key::Tab);
    Press(Key::Down);
    Press(Key::Right);
    ASSERT_EQ(Focused(), "E");
    // A new screen starts at its first button; the one left gets its own back.
    load("Row");
    EXPECT_EQ(Focused(), "X");
    Press(Key::Right);
    Press(Key::Right);
    load("Grid");
    EXPECT_EQ(Focused(), "E");
    load("Row");
    EXPECT_EQ(Focused(), "Z");
    // A click on the screen puts the ring away; the next Tab shows it where it was.
    driver.PressWorld({0, -4});
    driver.Step();
    driver.ReleaseWorld({0, -4});
    driver.Step();
    EXPECT_EQ(Focused(), "");
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "Z");

    // Dialogs stacked over the grid: each one closed gives the focus back to the button it
    // covered, the last opened first.
    load("Grid");
    ASSERT_EQ(Focused(), "E");
    auto dialog = [this](const std::string& name, std::initializer_list<const char*> labels) {
        GameObject* d = GameObject::Create(name, canvas);
        d->SetSize({720, 1280});
        d->AddComponent<Image>()->color = engine::Color(0, 0, 0, 0.5f);
        float x = -150;
        for (const char* b : labels) {
            MakeButton(b, {x, -300}, d);
            x += 300;
        }
        driver.Step();
        return d;
    };
    GameObject* first = dialog("First", {"P", "Q"});
    EXPECT_EQ(Focused(), "P");
    Press(Key::Tab);
    ASSERT_EQ(Focused(), "Q");
    GameObject* second = dialog("Second", {"R"});
    EXPECT_EQ(Focused(), "R");
    GameObject::Destroy(second);
    driver.Step();
    driver.Step();
    EXPECT_EQ(Focused(), "Q");
    GameObject::Destroy(first);
    driver.Step();
    driver.Step();
    EXPECT_EQ(Focused(), "E");
    // The grid's button is still the one remembered, not a dialog's.
    load("Row");
    load("Grid");
    EXPECT_EQ(Focused(), "E");
}

TEST_F(FocusNavigatorTest, TheRingIsDrawnAroundTheFocusedButtonOnly) {
    auto* ring = GameObject::Create("Ring")->AddComponent<engine::FocusRing>();
    ring->color = engine::Color(0, 0, 1, 1);
    BoxPainter none;
    ring->Paint(none);
    EXPECT_TRUE(none.boxes.empty());
    Press(Key::Tab);
    Press(Key::Right);  // B: 120 x 80 canvas pixels at (0, 300)
    BoxPainter p;
    ring->Paint(p);
    ASSERT_EQ(p.boxes.size(), 1u);
    auto [lo, hi] = p.boxes[0];
    // Outside the button by the gap, the outline's width and its soft edge: 4 + 4 (+1) pixels.
    EXPECT_NEAR(lo.x, -0.60f - 0.08f, 0.012f);
    EXPECT_NEAR(hi.x, 0.60f + 0.08f, 0.012f);
    EXPECT_NEAR(lo.y, 3.0f - 0.40f - 0.08f, 0.012f);
    EXPECT_NEAR(hi.y, 3.0f + 0.40f + 0.08f, 0.012f);
    EXPECT_FALSE(ring->HitTest({0, 3}));
}

}  // namespace
