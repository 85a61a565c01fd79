/*
 * Steps tweens frame by frame and checks the values they write to their GameObject and when their
 * callbacks fire. The frame counts rest on 60 steps per second, so a 0.1 second tween ends on step
 * 6. Options such as easing, delay and OnComplete are chained on at creation, before the first
 * step advances the tween. Easing and Spline are also called directly, without a running tween.
 */
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Spline.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineTest.h"

using engine::Ease;
using engine::GameObject;
using engine::Tween;
using engine::Vec2;

namespace {
class TweenTest : public EngineTest {};
}  // namespace

// Half a second is 30 steps, so step 29 must still be short of the end. The target is compared
// exactly, so a rounding error left over from interpolation would fail.
TEST_F(TweenTest, MoveLandsExactlyOnTargetThenCompletes) {
    auto* o = GameObject::Create("o");
    o->SetPosition({0.3f, 0.7f});
    int done = 0;
    Tween::MoveTo(o, {1.234567f, -2.5f}, 0.5f).OnComplete([&] { ++done; });
    driver.Step(29);
    EXPECT_EQ(done, 0);
    EXPECT_NE(o->position(), (Vec2{1.234567f, -2.5f}));
    driver.Step(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(o->position(), (Vec2{1.234567f, -2.5f}));
    // Extra steps show that the callback does not fire again and that the finished tween is
    // dropped from the count.
    driver.Step(5);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Tween::Count(), 0u);
}

TEST_F(TweenTest, DefaultEasingIsOutSine) {
    auto* o = GameObject::Create("o");
    Tween::MoveLocalTo(o, {1, 0}, 1.0f);
    driver.Step(15);  // a quarter of the way in time
    // A quarter of the time gives sin(22.5 degrees), about 0.383, well apart from the 0.25 of a
    // linear tween.
    EXPECT_NEAR(o->localPosition().x, std::sin(0.25 * M_PI / 2), 1e-4);
    auto* l = GameObject::Create("l");
    Tween::MoveLocalTo(l, {1, 0}, 1.0f).SetEase(Ease::Linear);
    driver.Step(15);
    EXPECT_NEAR(l->localPosition().x, 0.25, 1e-4);
}

TEST_F(TweenTest, EasingCurvesHitTheirEnds) {
    for (Ease e : {Ease::Linear, Ease::OutSine, Ease::InSine, Ease::InOutSine, Ease::OutQuad,
                   Ease::InQuad, Ease::InOutQuad, Ease::OutCubic, Ease::OutBack}) {
        // The ends are compared exactly, since a curve that is slightly off at 1 would make a
        // tween miss its target.
        EXPECT_EQ(engine::Easing::Apply(e, 0), 0) << static_cast<int>(e);
        EXPECT_EQ(engine::Easing::Apply(e, 1), 1) << static_cast<int>(e);
    }
    EXPECT_GT(engine::Easing::Apply(Ease::OutSine, 0.5f), 0.5f);
    EXPECT_LT(engine::Easing::Apply(Ease::InSine, 0.5f), 0.5f);
}

TEST_F(TweenTest, ScaleRotateAlphaAndValueWithStepCallback) {
    auto* o = GameObject::Create("o");
    Tween::ScaleTo(o, {2, 3}, 0.1f);
    // Tweens of different properties on one object run side by side; starting one does not replace
    // another.
    Tween::RotateTo(o, 90, 0.1f);
    Tween::AlphaTo(o, 0, 0.1f);
    std::vector<float> values;
    Tween::Value(o, 10, 20, 0.1f, [&](float v) { values.push_back(v); });
    driver.Step(6);
    EXPECT_EQ(o->localScale(), (Vec2{2, 3}));
    EXPECT_EQ(o->localRotation(), 90);
    EXPECT_EQ(o->alpha(), 0);
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.back(), 20);
    // Strictly rising values also rule out a repeated callback with the same value.
    for (size_t i = 1; i < values.size(); ++i) EXPECT_GT(values[i], values[i - 1]);
}

TEST_F(TweenTest, PathPassesThroughItsPointsAndSpeedSetsDuration) {
    auto* o = GameObject::Create("o");
    std::vector<Vec2> path{{0, 0}, {1, 1}, {2, 0}};
    engine::Spline s(path);
    EXPECT_NEAR(s.At(0.5f).x, 1, 1e-5);
    EXPECT_NEAR(s.At(0.5f).y, 1, 1e-5);
    int done = 0;
    float len = s.Length();
    Tween::MovePathAtSpeed(o, path, 30).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    // Length over speed gives seconds, times 60 gives frames, rounded up because the tween ends on
    // the first frame that reaches its duration. A length of 3.2 would give 6.4, so 7 frames.
    int frames = static_cast<int>(std::ceil(len / 30 * 60));
    driver.Step(frames - 1);
    EXPECT_EQ(done, 0);
    driver.Step(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(o->position(), (Vec2{2, 0}));
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsStopped) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    engine::Time::timeScale = 0;
    Tween::MoveLocalTo(a, {1, 0}, 0.1f).SetIgnoreTimeScale();
    Tween::MoveLocalTo(b, {1, 0}, 0.1f);
    // Ten steps exceed the six that the tween needs, so only the stopped clock can hold b at its
    // start.
    driver.Step(10);
    EXPECT_EQ(a->localPosition().x, 1);
    EXPECT_EQ(b->localPosition().x, 0);
}

TEST_F(TweenTest, CancelAndDestroyedTargetsStopSilently) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    int done = 0;
    Tween::MoveLocalTo(a, {1, 0}, 0.2f).OnComplete([&] { ++done; });
    Tween::ScaleTo(a, {2, 2}, 0.2f).OnComplete([&] { ++done; });
    Tween::MoveLocalTo(b, {1, 0}, 0.2f).OnComplete([&] { ++done; });
    driver.Step(2);
    // Cancelling by object ends both its move and its scale, and neither completion callback runs.
    Tween::Cancel(a);
    EXPECT_FALSE(Tween::IsTweening(a));
    GameObject::Destroy(b);
    // The tweens last 12 steps, so any survivor would have completed by now.
    driver.Step(30);
    EXPECT_EQ(done, 0);
    EXPECT_LT(a->localPosition().x, 1);
    EXPECT_EQ(Tween::Count(), 0u);
}

TEST_F(TweenTest, DelayReadsStartValuesWhenItBegins) {
    auto* o = GameObject::Create("o");
    Tween::MoveLocalTo(o, {1, 0}, 0.1f).SetDelay(0.1f).SetEase(Ease::Linear);
    driver.Step(3);
    o->SetLocalPosition({0.5f, 0});  // moved before the tween begins
    // The delay ends after step 6, so this reaches step 7, one sixth into the move. Starting from
    // 0.5 gives about 0.58; a start value saved at creation would give about 0.17 and fail.
    driver.Step(4);
    EXPECT_GE(o->localPosition().x, 0.5f);
    driver.Step(10);
    EXPECT_EQ(o->localPosition().x, 1);
}
