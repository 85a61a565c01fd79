/*
 * Steps a loaded scene through time and reads the toast's bubble and label back: the order and
 * duration of queued messages, the bubble's size, and its position over an open dialog. The
 * fixture tests share one toast, fetched after the scene loads, and look at its internal state as
 * well as its visible text. The search for a free height is also tested by itself on plain
 * rectangles, without a scene.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiFixture.h"
#include "ui/Toast.h"

class ToastTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        LoadDialogScene();
        toast = Toast::instance();
        // A fatal failure here makes the framework skip the test body, so no test dereferences a
        // null toast.
        ASSERT_NE(toast, nullptr);
    }
    // The text up now, or "" while the bubble is hidden.
    std::string Shown() const {
        engine::GameObject* bubble = toast->backgroundTransform.Get();
        if (!bubble->activeInHierarchy()) return "";
        return toast->messageTransform->GetComponent<engine::Text>()->text;
    }
    Toast* toast = nullptr;
};

TEST_F(ToastTest, MessagesShowOneAfterAnotherEachForItsTimePlusTheHidingSecond) {
    toast->ShowMessage("first", 1.5f);
    toast->ShowMessage("second", 0.5f);
    toast->ShowMessage("third", 1.0f);
    EXPECT_EQ(Shown(), "first");
    // The message on screen has already left the queue, so only the two waiting ones count.
    EXPECT_EQ(toast->queue.size(), 2u);
    driver.StepSeconds(2.4f);  // 1.5 shown + 1 hiding, not yet over
    EXPECT_EQ(Shown(), "first");
    // 2.6 s in all, just past the first message's end at 1.5 + 1 = 2.5.
    driver.StepSeconds(0.2f);
    EXPECT_EQ(Shown(), "second");
    driver.StepSeconds(1.4f);  // second ends at 2.5 + 0.5 + 1 = 4.0
    EXPECT_EQ(Shown(), "third");
    driver.StepSeconds(2.1f);  // third ends at 4.0 + 1 + 1 = 6.0
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(toast->isShowing);
    EXPECT_TRUE(toast->queue.empty());
}

TEST_F(ToastTest, BubbleFitsTheMeasuredLabel) {
    toast->ShowMessage("Your purchase is successful", 1.5f);
    driver.StepSeconds(0.2f);
    auto* label = toast->messageTransform->GetComponent<engine::Text>();
    engine::Vec2 bubble = toast->backgroundTransform->size();
    // Guards the two checks below: an unmeasured label of zero width would make a bubble of bare
    // padding look right.
    EXPECT_GT(label->PreferredWidth(), 100);
    EXPECT_NEAR(bubble.x, label->PreferredWidth() + 2 * Toast::PAD_X, 1);
    EXPECT_NEAR(bubble.y, label->PreferredHeight() + 2 * Toast::PAD_Y, 1);
    // The round ends are no wider than the padding, so no letter lies in them.
    auto* face = toast->backgroundTransform->GetComponent<engine::Image>();
    EXPECT_LE(face->cornerRadius, bubble.y / 2 + 0.5f);
    EXPECT_GE(Toast::PAD_X, Toast::PAD_Y);
}

// The bubble is 4 wide and 1 high, so at home it spans -2 to 2 across and -0.5 to 0.5 up. Touching
// an obstacle's edge counts as clear: at -1 its top meets the button's bottom at -0.5. Heights -1
// and 1 are equally near there, and the lower one wins.
TEST(ToastBand, FreeBandIsTheNearestClearHeight) {
    using engine::Rect;
    const engine::Vec2 bubble{4, 1};
    struct Case {
        const char* name;
        std::vector<Rect> obstacles;
        float expected;
    };
    const Case cases[] = {
        {"nothing in the way", {}, 0},
        {"a button at the home height: just below it", {{{-1, -0.5f}, {1, 0.5f}}}, -1},
        {"a button to the side is no obstacle", {{{3, -0.5f}, {5, 0.5f}}}, 0},
        {"blocked below too: above", {{{-1, -0.5f}, {1, 0.5f}}, {{-3, -6}, {3, -0.5f}}}, 1},
        {"everything blocked: home", {{{-9, -9}, {9, 9}}}, 0},
        // The bubble must stay inside the canvas: with the way down blocked at the bottom edge.
        {"near the foot", {{{-1, -0.5f}, {1, 0.5f}}, {{-1, 1.5f}, {1, 9}}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Toast::FreeBandY(c.obstacles, bubble, 0, 0, -2, 6, 0.5f), c.expected, 1e-4);
    }
    // The canvas's bottom stops the way down: the free place is found above.
    EXPECT_NEAR(Toast::FreeBandY({{{-1, -0.5f}, {1, 0.5f}}}, bubble, 0, 0, -1.2f, 6, 0.5f), 1,
                1e-4);
}

TEST_F(ToastTest, BubbleOverADialogStaysClearOfItsButtonsAndWords) {
    // A dialog whose buttons stand where the bubble would: the bubble moves off them.
    DialogController::instance()->ShowYesNoDialog("Shop", "Do you want to buy coins ?", nullptr,
                                                  nullptr, DialogShow::STACK);
    driver.StepSeconds(0.5f);
    toast->ShowMessage("Your purchase is successful", 1.5f);
    driver.StepSeconds(0.4f);
    engine::GameObject* bubble = toast->backgroundTransform.Get();
    // Sizes are multiplied by each object's own accumulated scale so that they can be compared
    // with the positions.
    engine::Vec2 scale = bubble->lossyScale();
    engine::Vec2 half{bubble->size().x * scale.x / 2, bubble->size().y * scale.y / 2};
    engine::Vec2 c = bubble->position();
    int checked = 0;
    for (auto* g : engine::DrawOrder::Collect()) {
        engine::GameObject* o = g->gameObject();
        if (o->IsChildOf(toast->gameObject()) || o == toast->gameObject()) continue;
        auto* text = dynamic_cast<engine::Text*>(g);
        bool pressable = o->GetComponentInParent<engine::Button>() != nullptr;
        // Only button parts and non-empty texts count; the bubble may cover other graphics, such
        // as a plain background.
        if (!pressable && !(text && !text->text.empty())) continue;
        if (!o->IsChildOf(engine::GameObject::Find("Dialogs"))) continue;
        ++checked;
        engine::Vec2 os = o->lossyScale();
        engine::Vec2 oh{o->size().x * os.x / 2, o->size().y * os.y / 2};
        engine::Vec2 oc = o->position();
        // Boxes overlap only if their centres are closer than the summed half sizes on both axes;
        // the strict comparison lets touching edges pass.
        bool overlaps = std::abs(c.x - oc.x) < half.x + oh.x && std::abs(c.y - oc.y) < half.y + oh.y;
        EXPECT_FALSE(overlaps) << o->name();
    }
    // Without this the test would pass even if the filters above had skipped every graphic.
    EXPECT_GT(checked, 2);
}
