/*
 * Drives the dialog controller through its ways of showing a dialog over another, and the yes/no
 * dialog through its buttons. Two things are followed apart: the stack and the current dialog,
 * which change as soon as a show or close is asked for, and the animations, which need the driver
 * to step. The opened and closed events and the dimming overlay are checked against both. Settle
 * lets the animations finish, so where it stands in a test decides which moment is checked.
 */
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "tests/ui/UiFixture.h"
#include "ui/YesNoDialog.h"

using engine::Ref;

class DialogControllerTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        LoadDialogScene();
        dc->onDialogsOpened.Add([this] { ++opened; });
        dc->onDialogsClosed.Add([this] { ++closed; });
    }

    // The dialogs of the stack, bottom first.
    std::vector<Dialog*> Stack() const {
        // Copied to plain pointers so that a whole stack can be compared with an expected list in
        // one check.
        std::vector<Dialog*> out;
        for (auto& d : dc->dialogs) out.push_back(d.Get());
        return out;
    }

    int opened = 0;
    int closed = 0;
};

TEST_F(DialogControllerTest, ReplaceClosesTheCurrentWithItsAnimationAndShowsTheNew) {
    // The Ref turns false once its dialog is destroyed, which is how the tests tell a dialog that
    // is still closing from one that is gone.
    Ref<Dialog> a = dc->ShowDialog(DialogType::Pause);
    Settle();
    Ref<Dialog> b = dc->ShowDialog(DialogType::Shop, DialogShow::REPLACE_CURRENT);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(dc->current.Get(), b.Get());
    // The replaced dialog leaves the stack at once, though its object lives until its closing
    // animation ends.
    EXPECT_EQ(Stack(), std::vector<Dialog*>{b.Get()});
    // A plays its closing animation before it goes.
    EXPECT_FALSE(a->IsShowing());
    driver.Step(2);
    EXPECT_TRUE(a);
    EXPECT_EQ(a->anim->CurrentStateName(), "Hide");
    // The dimming stays as it was: no new fade for the replacing dialog.
    EXPECT_FLOAT_EQ(engine::GameObject::Find("DialogOverlay")->alpha(), 1);
    Settle();
    EXPECT_FALSE(a);
    EXPECT_TRUE(b->IsShowing());
    // The stack was empty for a moment (A gone, B not yet shown): closed, then opened again.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(OverlayOn());
}

TEST_F(DialogControllerTest, StackHidesTheCurrentAndBringsItBackWhenTheNewCloses) {
    Ref<Dialog> a = dc->ShowDialog(DialogType::Pause);
    Settle();
    Ref<Dialog> b = dc->ShowDialog(DialogType::Shop, DialogShow::STACK);
    // A stacked-over dialog is switched off but keeps its place in the stack, ready to come back.
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(Stack(), (std::vector<Dialog*>{a.Get(), b.Get()}));
    Settle();

    b->Close();
    // The dialog below is current again as soon as the close starts, before the upper one has
    // finished its animation.
    EXPECT_EQ(dc->current.Get(), a.Get());
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_EQ(Stack(), std::vector<Dialog*>{a.Get()});
    Settle();
    EXPECT_FALSE(b);
    EXPECT_TRUE(a->IsShowing());
    EXPECT_TRUE(OverlayOn());
    // The closed event belongs to the stack running empty, and here one dialog remained
    // throughout.
    EXPECT_EQ(closed, 0);

    a->Close();
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(OverlayOn());
    EXPECT_FALSE(dc->IsDialogShowing());
}

TEST_F(DialogControllerTest, DontShowDiscardsTheNewDialog) {
    Ref<Dialog> a = dc->ShowDialog(DialogType::Pause);
    // Without a third argument a dialog is discarded when another is showing. It is still created
    // and returned, and is gone after the next step.
    Ref<Dialog> b = dc->ShowDialog(DialogType::Shop);
    EXPECT_FALSE(b->IsShowing());
    driver.Step();
    EXPECT_FALSE(b);
    EXPECT_EQ(dc->current.Get(), a.Get());
    EXPECT_EQ(Stack(), std::vector<Dialog*>{a.Get()});
    // The discarded dialog must not raise the event a second time.
    EXPECT_EQ(opened, 1);
}

TEST_F(DialogControllerTest, ShowingLastsUntilTheCloseStartsNotUntilTheAnimationEnds) {
    Ref<Dialog> a = dc->ShowDialog(DialogType::Pause);
    EXPECT_TRUE(dc->IsDialogShowing());
    EXPECT_TRUE(dc->IsDialogShowing(DialogType::Pause));
    EXPECT_FALSE(dc->IsDialogShowing(DialogType::Shop));
    Settle();
    dc->CloseDialog(DialogType::Shop);  // not the current kind: nothing happens
    EXPECT_TRUE(a->IsShowing());
    dc->CloseCurrentDialog();
    EXPECT_FALSE(dc->IsDialogShowing());
    EXPECT_TRUE(a);  // still animating out
    // A second close is ignored.
    a->Close();
    EXPECT_EQ(closed, 1);
    int completes = 0;
    // This event is static and outlives the test, while the handler refers to a local counter, so
    // it has to be removed before the test returns.
    auto id = Dialog::onDialogCompleteClosed.Add([&] { ++completes; });
    Settle();
    Dialog::onDialogCompleteClosed.Remove(id);
    EXPECT_FALSE(a);
    // The complete-closed event comes at the end of the animation, unlike the closed event, which
    // came at its start.
    EXPECT_EQ(completes, 1);
}

TEST_F(DialogControllerTest, DialogClosedBeneathUnderOverCurrentLeavesTheStack) {
    Ref<Dialog> a = dc->ShowDialog(DialogType::Pause);
    Settle();
    Ref<Dialog> b = dc->ShowDialog(DialogType::Shop, DialogShow::OVER_CURRENT);
    // Unlike STACK, OVER_CURRENT leaves the lower dialog active and showing.
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_TRUE(a->IsShowing());
    Settle();
    // Closes the lower dialog first: it is taken out from beneath, and the upper one stays
    // current.
    a->Close();
    EXPECT_EQ(dc->current.Get(), b.Get());
    EXPECT_EQ(Stack(), std::vector<Dialog*>{b.Get()});
    Settle();
    EXPECT_FALSE(a);
    b->Close();
    EXPECT_TRUE(Stack().empty());
    // One event for two closed dialogs, raised when the second left the stack empty.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(OverlayOn());
}

TEST_F(DialogControllerTest, TheDialogBeneathOverCurrentStaysAsItIsWhenTheTopCloses) {
    Ref<Dialog> a = dc->ShowDialog(DialogType::Pause);
    Settle();
    Ref<Dialog> b = dc->ShowDialog(DialogType::Shop, DialogShow::OVER_CURRENT);
    Settle();
    b->Close();
    EXPECT_EQ(dc->current.Get(), a.Get());
    // A single step is enough to catch an opening animation that started again by mistake.
    driver.Step();
    // It was never hidden, so it does not play its opening again.
    EXPECT_EQ(a->anim->CurrentStateName(), "Idle");
    EXPECT_TRUE(a->IsShowing());
}

TEST_F(DialogControllerTest, BackKeyClosesOnlyTheTopDialog) {
    Ref<Dialog> a = dc->ShowDialog(DialogType::Pause);
    Settle();
    Ref<Dialog> b = dc->ShowDialog(DialogType::Shop, DialogShow::OVER_CURRENT);
    Settle();
    PressBack();
    EXPECT_FALSE(b->IsShowing());
    EXPECT_TRUE(a->IsShowing());
    EXPECT_EQ(dc->current.Get(), a.Get());
    // Pressed without waiting for the first dialog to finish closing, so that a dialog on its way
    // out must not swallow the key.
    PressBack();
    EXPECT_FALSE(dc->IsDialogShowing());
}

TEST_F(DialogControllerTest, DialogStackedWhileStillOpeningComesBackClosable) {
    Ref<Dialog> a = dc->ShowDialog(DialogType::Pause);
    // Stacking now cuts the opening short. On its return the dialog must still reach Idle at full
    // alpha, or it would stay half shown and could not be closed.
    driver.Step(2);  // the opening has begun
    ASSERT_EQ(a->anim->CurrentStateName(), "Show");
    Ref<Dialog> b = dc->ShowDialog(DialogType::Shop, DialogShow::STACK);
    Settle();
    b->Close();
    Settle();
    EXPECT_TRUE(a->IsShowing());
    EXPECT_EQ(a->anim->CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(a->gameObject()->alpha(), 1);
    a->Close();
    EXPECT_FALSE(dc->IsDialogShowing());
}

TEST_F(DialogControllerTest, MissingTemplateLogsAndShowsNothing) {
    // The test scene has no template for this kind. The call returns null and leaves the stack,
    // the overlay and the events untouched; the 8 in the message is the kind's enum number.
    EXPECT_EQ(dc->ShowDialog(DialogType::InviteFriends, DialogShow::STACK), nullptr);
    EXPECT_TRUE(engine::Log::Contains("no template for dialog kind 8"));
    EXPECT_FALSE(dc->IsDialogShowing());
    EXPECT_FALSE(OverlayOn());
    EXPECT_EQ(opened, 0);
}

TEST_F(DialogControllerTest, OverlayComesOnWithTheFirstDialogAndGoesWithTheScene) {
    EXPECT_FALSE(OverlayOn());
    dc->ShowDialog(DialogType::Pause);
    EXPECT_TRUE(OverlayOn());
    // Raises the event by hand, without loading a scene. The overlay goes although the dialog was
    // not closed.
    engine::Engine::SceneLoaded().Invoke("Elsewhere");
    EXPECT_FALSE(OverlayOn());
}

TEST_F(DialogControllerTest, OverlayStopsPressesFromReachingTheScreenBehind) {
    int clicks = 0;
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    auto* behind = UiFactory::LabelButton(canvas, "Behind", "Behind", {0, 500}, {300, 100});
    behind->gameObject()->SetSiblingIndex(1);  // drawn under the dialog layer
    behind->onClick.Add([&] { ++clicks; });
    driver.Step();
    Tap(behind->gameObject());
    // Shows first that the button works when nothing covers it; otherwise the unchanged count
    // below would prove nothing.
    EXPECT_EQ(clicks, 1);
    dc->ShowDialog(DialogType::Pause);
    // The opening has ended by now, so it is the finished dialog's overlay that stops the tap.
    Settle();
    Tap(behind->gameObject());
    EXPECT_EQ(clicks, 1);
}

class YesNoDialogTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        LoadDialogScene();
    }
};

TEST_F(YesNoDialogTest, ButtonsRunTheirActionOnceAndClose) {
    int yes = 0, no = 0;
    dc->ShowYesNoDialog(
        "", "Do you want to replay the game ?", [&] { ++yes; }, [&] { ++no; }, DialogShow::STACK);
    // The cast gives null for any other kind of dialog, which the next line catches.
    auto* dialog = dynamic_cast<YesNoDialog*>(dc->current.Get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->message->GetComponent<engine::Text>()->text,
              "Do you want to replay the game ?");
    EXPECT_FALSE(dialog->title->activeSelf());  // no title asked for
    // Without a title the message is moved up by messageLiftWithoutTitle. Taking that off again
    // must give its usual height of 4, so a lift of 30 would place it at 34.
    EXPECT_FLOAT_EQ(dialog->message->localPosition().y - dialog->messageLiftWithoutTitle, 4);
    Settle();
    engine::GameObject* yesButton = dialog->gameObject()->FindChild("Card/Yes");
    Tap(yesButton);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_FALSE(dc->IsDialogShowing());
    // A second tap while it animates out does nothing more.
    Tap(yesButton);
    // The first tap closed the dialog, but its button still exists during the animation, so the
    // action has to be guarded against running twice.
    EXPECT_EQ(yes, 1);
}

TEST_F(YesNoDialogTest, NoButtonAndTitle) {
    int no = 0;
    // The yes action may be null as long as that button is not tapped. Nothing else is showing, so
    // this mode shows the dialog.
    dc->ShowYesNoDialog(
        "Replay", "Start again?", nullptr, [&] { ++no; }, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    auto* dialog = dynamic_cast<YesNoDialog*>(dc->current.Get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title->GetComponent<engine::Text>()->text, "Replay");
    Settle();
    Tap(dialog->gameObject()->FindChild("Card/No"));
    EXPECT_EQ(no, 1);
    EXPECT_FALSE(dc->IsDialogShowing());
}
