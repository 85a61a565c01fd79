/*
 * Drives a small animator with three states, Idle, show and hide, and checks where it stands after
 * a number of frames. Triggers and a bool move it between states, and a state's tracks change the
 * object's alpha and scale while it plays. The driver inherited from EngineTest advances the
 * frames, so a trigger takes effect at the next Step and not at the call.
 */
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

using engine::Animator;
using engine::AnimState;
using engine::GameObject;

namespace {
class AnimatorTest : public EngineTest {
  protected:
    Animator* anim = nullptr;
    GameObject* obj = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        obj = GameObject::Create("dialog");
        // The object stays inactive until the states, the default state and the transitions are
        // all in place, so the animator becomes active with a complete set.
        obj->SetActive(false);
        anim = obj->AddComponent<Animator>();
        AnimState idle;
        idle.name = "Idle";
        AnimState show;
        show.name = "show";
        show.length = 0.2f;
        // A track holds a start and an end value: over 0.2 seconds show fades from 0 to 1 and
        // grows from 0.8 to full size, then passes on to Idle. hide names no next state, so it
        // stays where it ends.
        show.alpha = AnimState::Track<float>{0, 1};
        show.scale = AnimState::Track<engine::Vec2>{{0.8f, 0.8f}, {1, 1}};
        show.next = "Idle";
        AnimState hide;
        hide.name = "hide";
        hide.length = 0.2f;
        hide.alpha = AnimState::Track<float>{1, 0};
        anim->AddState(idle);
        anim->AddState(show);
        anim->AddState(hide);
        anim->SetDefaultState("Idle");
        // "*" lets show start from any state, whereas hide needs Idle.
        anim->AddTriggerTransition("*", "show", "show");
        anim->AddTriggerTransition("Idle", "hide", "hide");
        anim->AddBoolTransition("Idle", "gone", true, "hide");
        obj->SetActive(true);
    }
};
}  // namespace

TEST_F(AnimatorTest, RestsInTheDefaultStateUntilTriggered) {
    EXPECT_EQ(anim->CurrentStateName(), "Idle");
    driver.Step(3);
    EXPECT_EQ(anim->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, TriggerPlaysStateAnimatesAndMovesOn) {
    anim->SetTrigger("show");
    driver.Step();
    EXPECT_EQ(anim->CurrentStateName(), "show");
    // One step lands inside the 0.2 seconds, so alpha lies between its two ends. Twelve more go
    // past the end, where the final values must be exact and must remain in Idle.
    EXPECT_GT(obj->alpha(), 0);
    EXPECT_LT(obj->alpha(), 1);
    driver.Step(12);
    EXPECT_EQ(anim->CurrentStateName(), "Idle");
    EXPECT_EQ(obj->alpha(), 1);
    EXPECT_EQ(obj->localScale().x, 1);
}

TEST_F(AnimatorTest, TriggerFromTheWrongStateWaitsAndBoolsMove) {
    anim->SetTrigger("show");
    driver.Step();
    anim->SetTrigger("hide");  // only from Idle: kept until then
    driver.Step(2);
    EXPECT_EQ(anim->CurrentStateName(), "show");
    driver.Step(12);
    // When show ended, Idle was reached and the waiting trigger was taken there, all within these
    // steps.
    EXPECT_EQ(anim->CurrentStateName(), "hide");
    // hide has no way out of its own, so Play puts the animator back in Idle, the only state from
    // which the bool leads on.
    anim->Play("Idle");
    anim->SetBool("gone", true);
    driver.Step();
    EXPECT_EQ(anim->CurrentStateName(), "hide");
}

// The window sleeps only while no animator has work: a resting state needs no frames, a trigger
// that a transition takes, a state that animates or moves on, and a bool transition that is due
// do; a trigger no transition takes does not keep it awake.
TEST_F(AnimatorTest, NeedsFramesOnlyWhileItHasWork) {
    driver.Step();
    EXPECT_FALSE(anim->NeedsFrames()) << "resting";
    anim->SetTrigger("nothing takes this");
    // No transition names this trigger, so it must not hold the window awake while it waits.
    EXPECT_FALSE(anim->NeedsFrames());
    anim->SetTrigger("show");
    EXPECT_TRUE(anim->NeedsFrames()) << "a trigger to take";
    driver.Step();
    EXPECT_TRUE(anim->NeedsFrames()) << "animating";
    driver.Step(20);
    ASSERT_EQ(anim->CurrentStateName(), "Idle");
    EXPECT_FALSE(anim->NeedsFrames()) << "back at rest";
    anim->SetBool("gone", true);
    // Asked before any step, so the answer comes from the pending transition and not from a
    // running state.
    EXPECT_TRUE(anim->NeedsFrames()) << "a bool transition is due";
    driver.Step(20);
    ASSERT_EQ(anim->CurrentStateName(), "hide");
    // "gone" is still true, but its transition starts from Idle, so in hide it gives no more work.
    EXPECT_FALSE(anim->NeedsFrames()) << "a state that has ended and stays";
}
