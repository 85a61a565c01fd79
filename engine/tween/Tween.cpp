/*
 * Keeps all tweens in one list and steps them once per frame. The static starters add an entry
 * through Make and most read the start value through Begin; UpdateAll hands the frame's time to
 * Advance, which eases the progress and writes it through Apply. Cancelling only sets a flag, and
 * entries are erased at the end of UpdateAll alone, so callbacks may start or cancel tweens during
 * the walk.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Spline.h"

namespace engine {

namespace {
// Entries are held by pointer, so references given to callers survive growth of the vector.
std::vector<std::unique_ptr<Tween>>& All() {
    static std::vector<std::unique_ptr<Tween>> all;
    return all;
}
int& LastId() {
    static int id = 0;
    return id;
}
}  // namespace

Tween& Tween::Make(GameObject* obj, Kind kind, float time) {
    std::unique_ptr<Tween> t(new Tween());
    t->id_ = ++LastId();
    t->kind_ = kind;
    t->target_ = Ref<GameObject>(obj);
    // raw_ is only compared with a caller's pointer and never followed; access to the object goes
    // through target_.
    t->raw_ = obj;
    t->duration_ = std::max(0.0f, time);
    t->createdFrame_ = Time::frameCount;
    All().push_back(std::move(t));
    return *All().back();
}

Tween& Tween::MoveTo(GameObject* obj, Vec2 world, float time) {
    Tween& t = Make(obj, Kind::Move, time);
    t.toV_ = world;
    t.Begin();
    return t;
}

Tween& Tween::MoveLocalTo(GameObject* obj, Vec2 local, float time) {
    Tween& t = Make(obj, Kind::MoveLocal, time);
    t.toV_ = local;
    t.Begin();
    return t;
}

Tween& Tween::MovePath(GameObject* obj, std::vector<Vec2> world, float time) {
    Tween& t = Make(obj, Kind::Path, time);
    // The curve is built once; the last point is kept to land on it exactly.
    t.pathEnd_ = world.empty() ? Vec2{} : world.back();
    // The end point has to be read before this, because the list is moved into the spline.
    t.path_.emplace(std::move(world));
    t.Begin();
    return t;
}

Tween& Tween::MovePathAtSpeed(GameObject* obj, std::vector<Vec2> world, float speed) {
    // The length is known only once the curve exists, so the duration is filled in afterwards:
    // length 6 at speed 2 takes 3 seconds. A speed of zero or less lands on the first advance.
    Tween& t = MovePath(obj, std::move(world), 0);
    t.duration_ = speed > 0 ? t.path_->Length() / speed : 0;
    return t;
}

Tween& Tween::ScaleTo(GameObject* obj, Vec2 scale, float time) {
    Tween& t = Make(obj, Kind::Scale, time);
    t.toV_ = scale;
    t.Begin();
    return t;
}

Tween& Tween::RotateTo(GameObject* obj, float degrees, float time) {
    Tween& t = Make(obj, Kind::Rotate, time);
    t.toF_ = degrees;
    t.Begin();
    return t;
}

Tween& Tween::AlphaTo(GameObject* obj, float alpha, float time) {
    Tween& t = Make(obj, Kind::Alpha, time);
    t.toF_ = alpha;
    t.Begin();
    return t;
}

Tween& Tween::Value(GameObject* owner, float from, float to, float time,
                    std::function<void(float)> onStep) {
    Tween& t = Make(owner, Kind::Value, time);
    t.fromF_ = from;
    t.toF_ = to;
    t.onStep_ = std::move(onStep);
    // Both ends are given, so there is nothing to read from the object and Begin is not needed.
    t.begun_ = true;
    return t;
}

// Takes the object's present value as the start. If the object is gone, begun_ stays false and
// Advance ends the tween.
void Tween::Begin() {
    GameObject* o = target_.Get();
    if (!o) return;
    begun_ = true;
    switch (kind_) {
        case Kind::Move:
            fromV_ = o->position();
            break;
        case Kind::MoveLocal:
            fromV_ = o->localPosition();
            break;
        case Kind::Path:
            break;
        case Kind::Scale:
            fromV_ = o->localScale();
            break;
        case Kind::Rotate:
            fromF_ = o->localRotation();
            break;
        case Kind::Alpha:
            fromF_ = o->alpha();
            break;
        case Kind::Value:
            break;
    }
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

// The starters have already run Begin, so a delay clears begun_ to make Advance run it again after
// the wait, from wherever the object is by then.
Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    if (delay_ > 0 && kind_ != Kind::Value) begun_ = false;  // start values are read later
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    unscaled_ = ignore;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
}

void Tween::Apply(float e) {
    GameObject* o = target_.Get();
    if (!o) return;
    switch (kind_) {
        case Kind::Move:
            o->SetPosition(Vec2::Lerp(fromV_, toV_, e));
            break;
        case Kind::MoveLocal:
            o->SetLocalPosition(Vec2::Lerp(fromV_, toV_, e));
            break;
        case Kind::Path:
            // OutBack takes e past 1 before the end; from there on the stored end point is used.
            o->SetPosition(e >= 1 ? pathEnd_ : path_->At(e));
            break;
        case Kind::Scale:
            o->SetLocalScale(Vec2::Lerp(fromV_, toV_, e));
            break;
        case Kind::Rotate:
            // Degrees are blended as plain numbers, without seeking the shorter way round: 350 to
            // 10 turns back through 340 degrees.
            o->SetLocalRotation(fromF_ + (toF_ - fromF_) * e);
            break;
        case Kind::Alpha:
            o->SetAlpha(fromF_ + (toF_ - fromF_) * e);
            break;
        case Kind::Value:
            if (onStep_) onStep_(e >= 1 ? toF_ : fromF_ + (toF_ - fromF_) * e);
            break;
    }
}

// Returns true when the entry can be dropped, which covers a cancelled tween and a lost object as
// well as a landing; UpdateAll tells them apart.
bool Tween::Advance(float dt) {
    if (cancelled_) return true;
    if (!target_) return true;  // the object is gone: stop silently
    if (delay_ > 0) {
        delay_ -= dt;
        if (delay_ > 0) return false;
        // The part of the frame left after the delay counts towards the tween: 0.010 remaining and
        // a dt of 0.016 leave 0.006.
        dt = -delay_;
        delay_ = 0;
    }
    if (!begun_) Begin();
    elapsed_ += dt;
    // A zero duration skips the division and lands in this step.
    float t = duration_ <= 0 ? 1.0f : std::min(1.0f, elapsed_ / duration_);
    Apply(t >= 1 ? 1.0f : Easing::Apply(ease_, t));
    return t >= 1;
}

void Tween::UpdateAll() {
    auto& all = All();
    // Tweens started during the walk (by completion callbacks) run from the next frame on.
    size_t n = all.size();
    std::vector<Tween*> finished;
    for (size_t i = 0; i < n; ++i) {
        Tween* t = all[i].get();
        if (t->cancelled_) continue;
        if (t->createdFrame_ == Time::frameCount) continue;  // counts from the next frame
        float dt = t->unscaled_ ? Time::unscaledDeltaTime : Time::deltaTime;
        if (t->Advance(dt)) {
            // The step callback run by Apply may have cancelled the tween or destroyed its object,
            // so both are checked again before completion is reported.
            bool landed = !t->cancelled_ && t->target_;
            // Set before the callback, so that IsTweening and Count no longer include this tween
            // when the callback asks.
            t->cancelled_ = true;
            if (landed && t->onComplete_) {
                auto fn = std::move(t->onComplete_);
                fn();
            }
        }
    }
    std::erase_if(all, [](const auto& t) { return t->cancelled_; });
}

void Tween::Cancel(GameObject* obj) {
    for (auto& t : All()) {
        if (t->raw_ == obj) t->cancelled_ = true;
    }
}

void Tween::Cancel(int id) {
    for (auto& t : All()) {
        if (t->id_ == id) t->cancelled_ = true;
    }
}

void Tween::CancelAll() {
    for (auto& t : All()) t->cancelled_ = true;
}

bool Tween::IsTweening(GameObject* obj) {
    return std::any_of(All().begin(), All().end(), [obj](const auto& t) {
        // A destroyed object's tweens stay listed until an update drops them, hence the target_
        // test.
        return !t->cancelled_ && t->raw_ == obj && t->target_;
    });
}

// Tweens still waiting out their delay are counted too.
size_t Tween::Count() {
    return std::count_if(All().begin(), All().end(), [](const auto& t) { return !t->cancelled_; });
}

}  // namespace engine
