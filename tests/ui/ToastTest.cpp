/*
 * Checks that toasts queue up and take turns, and that the bubble is sized to its label. The tests
 * drive the instance in the dialog scene and compare what is visible at chosen moments.
 */
#include <string>

#include "engine/ui/Text.h"
#include "tests/ui/UiFixture.h"
#include "ui/Toast.h"

class ToastTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        LoadDialogScene();
        toast = Toast::instance();
        ASSERT_NE(toast, nullptr);
    }
    // The text up now, or "" while the bubble is hidden.
    std::string Shown() const {
        engine::GameObject* bubble = toast->backgroundTransform.Get();
        // The label can hold old text while the bubble is hidden, so visibility decides first.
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
    // The first message goes straight on show, so only the other two wait.
    EXPECT_EQ(toast->queue.size(), 2u);
    driver.StepSeconds(2.4f);  // 1.5 shown + 1 hiding, not yet over
    EXPECT_EQ(Shown(), "first");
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
    // Makes sure the label was really measured: with a width of 0, a bubble of bare padding, 30
    // wide, would pass the next check.
    EXPECT_GT(label->PreferredWidth(), 100);
    EXPECT_NEAR(bubble.x, label->PreferredWidth() + 30, 1);
    EXPECT_NEAR(bubble.y, label->PreferredHeight() + 28, 1);
}
