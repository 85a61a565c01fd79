#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Spline.h"

namespace engine {

class GameObject;

// A tweened animation of one object: move to a point, move along a smooth path, scale, rotate
// about z, fade the group alpha, or animate a number with a step callback. Tweens are created by
// the static functions, configured through the returned reference (valid until the next frame),
// advanced once per frame by the engine, and land exactly on their target before the completion
// callback runs. A tween whose object has been destroyed stops silently.
class Tween {
  public:
    // Moves obj to a world position.
    static Tween& MoveTo(GameObject* obj, Vec2 world, float time);
    // Moves obj to a position local to its parent.
    static Tween& MoveLocalTo(GameObject* obj, Vec2 local, float time);
    // Moves obj along a smooth curve through world points, in the given time.
    static Tween& MovePath(GameObject* obj, std::vector<Vec2> world, float time);
    // Moves obj along a smooth curve through world points at a speed in world units per second.
    static Tween& MovePathAtSpeed(GameObject* obj, std::vector<Vec2> world, float speed);
    // Scales obj to a local scale.
    static Tween& ScaleTo(GameObject* obj, Vec2 scale, float time);
    // Rotates obj about z to a local rotation in degrees.
    static Tween& RotateTo(GameObject* obj, float degrees, float time);
    // Fades obj's group alpha.
    static Tween& AlphaTo(GameObject* obj, float alpha, float time);
    // Animates a number from one value to another, calling onStep with each value; the tween
    // belongs to owner (it stops when owner is destroyed).
    static Tween& Value(GameObject* owner, float from, float to, float time,
                        std::function<void(float)> onStep);

    // Stops every tween of obj without running their completion callbacks.
    static void Cancel(GameObject* obj);
    // Stops the tween with this id.
    static void Cancel(int id);
    // Stops every tween.
    static void CancelAll();
    // True while obj has a running tween.
    static bool IsTweening(GameObject* obj);
    // Number of running tweens.
    static size_t Count();
    // Advances every tween by this frame's time (called by the engine once per frame).
    static void UpdateAll();

    // Sets the easing curve (OutSine by default).
    Tween& SetEase(Ease ease);
    // Waits this many seconds before starting.
    Tween& SetDelay(float seconds);
    // Runs on real time, ignoring Time::timeScale.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    // Runs fn when the tween lands on its target.
    Tween& OnComplete(std::function<void()> fn);
    // Identifies the tween for Cancel(int).
    int id() const { return id_; }

  private:
    enum class Kind { Move, MoveLocal, Path, Scale, Rotate, Alpha, Value };
    Tween() = default;
    static Tween& Make(GameObject* obj, Kind kind, float time);
    void Begin();
    void Apply(float eased);
    bool Advance(float dt);  // true when finished

    int id_ = 0;
    Kind kind_ = Kind::Move;
    Ref<GameObject> target_;
    GameObject* raw_ = nullptr;
    float duration_ = 0;
    float elapsed_ = 0;
    float delay_ = 0;
    long createdFrame_ = 0;
    bool begun_ = false;
    bool unscaled_ = false;
    bool cancelled_ = false;
    Ease ease_ = Ease::OutSine;
    Vec2 fromV_, toV_;
    float fromF_ = 0, toF_ = 0;
    std::optional<Spline> path_;
    Vec2 pathEnd_;
    std::function<void(float)> onStep_;
    std::function<void()> onComplete_;
};

}  // namespace engine
