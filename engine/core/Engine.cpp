/*
 * Runs the frame loop over one process-wide State that holds the scenes, the live components, the
 * hooks and the queued work. QueueDestroy and LoadScene only note what is wanted; Step carries it
 * out at its end, through ApplyDestroy and then ApplySceneLoad, so its loops can hold raw
 * component pointers while behaviours ask for destruction. The deferred and the immediate paths
 * both end in DestroyNow, which disables, retires, unlists and then frees. Apart from the wake
 * handler the state has no synchronisation, so the other calls belong on one thread.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_set>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/core/Resets.h"

namespace engine {

namespace {
struct Registered {
    std::string name;
    Engine::SceneBuilder build;
};

struct HookEntry {
    int id;
    Engine::Hook hook;
    std::function<void()> fn;
};

// The pointers in components and in the two destroy lists own nothing: a component belongs to its
// object's components_, so it must leave these lists before it is freed. The nameless scene with
// index -1 lets active be non-null before any load. There is a single pendingLoad, so the last
// request in a frame wins.
struct State {
    std::vector<Registered> scenes;
    std::unique_ptr<Scene> active = std::make_unique<Scene>("", -1);
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    std::vector<Component*> components;
    std::vector<GameObject*> destroyObjects;
    std::vector<Component*> destroyComponents;
    std::optional<int> pendingLoad;
    Event<const std::string&> sceneLoaded;
    std::vector<HookEntry> hooks;
    int lastHookId = 0;
    std::vector<std::pair<int, std::function<double()>>> wakeSources;
    bool paused = false;
    bool quit = false;
};

// Built on the first call, so code that runs during static initialisation can use it whatever the
// order of the source files.
State& S() {
    static State s;
    return s;
}

// Lists a parent before its children, which makes it the order in which DestroyNow disables and
// retires a subtree.
void CollectSubtree(GameObject* o, std::vector<GameObject*>& out) {
    out.push_back(o);
    for (int i = 0; i < o->childCount(); ++i) CollectSubtree(o->GetChild(i), out);
}

// A fresh start empties the engine before any other reset: every object and component destroyed
// (so every current instance is forgotten) while the state their destruction reads still stands.
const Resets::Entry engineReset{[] { Engine::Reset(); }, Resets::Stage::Objects};
}  // namespace

void Engine::RegisterScene(const std::string& name, SceneBuilder build) {
    for (auto& r : S().scenes) {
        if (r.name == name) {
            // Registering a name again swaps only the builder; the scene keeps its place and so
            // its build index.
            r.build = std::move(build);
            return;
        }
    }
    S().scenes.push_back({name, std::move(build)});
}

bool Engine::HasScene(const std::string& name) {
    return std::any_of(S().scenes.begin(), S().scenes.end(),
                       [&](const Registered& r) { return r.name == name; });
}

int Engine::SceneCount() {
    return static_cast<int>(S().scenes.size());
}

std::string Engine::SceneNameAt(int index) {
    if (index < 0 || index >= SceneCount()) return "";
    return S().scenes[index].name;
}

bool Engine::LoadScene(const std::string& name) {
    for (size_t i = 0; i < S().scenes.size(); ++i) {
        if (S().scenes[i].name == name) {
            S().pendingLoad = static_cast<int>(i);
            return true;
        }
    }
    Log::Error("scene \"" + name + "\" is not registered; staying in \"" + ActiveSceneName() +
               "\"");
    return false;
}

bool Engine::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCount()) {
        Log::Error("no scene with build index " + std::to_string(buildIndex));
        return false;
    }
    S().pendingLoad = buildIndex;
    return true;
}

void Engine::ReloadScene() {
    // Before any load the active index is -1 and the call does nothing.
    if (ActiveSceneIndex() >= 0) S().pendingLoad = ActiveSceneIndex();
}

bool Engine::LoadSceneNow(const std::string& name) {
    if (!LoadScene(name)) return false;
    // Destruction already queued is settled first, as at the end of a frame, so the load starts
    // with empty queues.
    ApplyDestroy();
    ApplySceneLoad();
    return true;
}

const std::string& Engine::ActiveSceneName() {
    return S().active->name();
}
int Engine::ActiveSceneIndex() {
    return S().active->buildIndex();
}
Event<const std::string&>& Engine::SceneLoaded() {
    return S().sceneLoaded;
}
Scene* Engine::ActiveScene() {
    return S().active.get();
}
Scene* Engine::PersistentScene() {
    return S().persistent.get();
}
size_t Engine::ComponentCount() {
    return S().components.size();
}

void Engine::Register(Component* c) {
    S().components.push_back(c);
}

void Engine::QueueDestroy(GameObject* obj) {
    S().destroyObjects.push_back(obj);
}

void Engine::QueueDestroy(Component* c) {
    // Marked at once so it stops updating; its steps run at the end of the frame.
    S().destroyComponents.push_back(c);
    c->destroyed_ = true;
}

int Engine::AddHook(Hook hook, std::function<void()> fn) {
    // Hooks and wake sources draw on the same counter, so an id given to one is not given to the
    // other.
    int id = ++S().lastHookId;
    S().hooks.push_back({id, hook, std::move(fn)});
    return id;
}

void Engine::RemoveHook(int id) {
    std::erase_if(S().hooks, [id](const HookEntry& h) { return h.id == id; });
}

double Engine::NextWake() {
    State& s = S();
    if (s.pendingLoad || s.quit || !s.destroyObjects.empty() || !s.destroyComponents.empty() ||
        Tween::Count() > 0) {
        return 0;
    }
    double wake = std::numeric_limits<double>::infinity();
    for (Component* c : s.components) {
        if (c->destroyed_ || c->gameObject_->IsDestroyed()) continue;
        wake = std::min(wake, c->WakeIn());
        if (wake <= 0) return 0;
    }
    // Sources can only bring the time forward: with components at 2.0 seconds and a source at 0.5
    // the result is 0.5. A negative answer is raised to 0 below.
    for (auto& [id, fn] : s.wakeSources) wake = std::min(wake, fn());
    return std::max(0.0, wake);
}

int Engine::AddWakeSource(std::function<double()> fn) {
    int id = ++S().lastHookId;
    S().wakeSources.emplace_back(id, std::move(fn));
    return id;
}

void Engine::RemoveWakeSource(int id) {
    std::erase_if(S().wakeSources, [id](const auto& w) { return w.first == id; });
}

namespace {
// Atomic because Wake may run on a service thread while the window sets or clears the handler.
// Wake loads it once, so the pointer it tests is the one it calls.
std::atomic<void (*)()> wakeHandler{nullptr};
}

void Engine::SetWakeHandler(void (*handler)()) {
    wakeHandler.store(handler);
}

void Engine::Wake() {
    if (auto* h = wakeHandler.load()) h();
}

void Engine::RunHooks(Hook hook) {
    // Runs over a copy so that a hook may add or remove hooks. One removed during the pass still
    // runs if its turn had not come; one added waits for the next pass.
    auto copy = S().hooks;
    for (auto& h : copy) {
        if (h.hook == hook) h.fn();
    }
}

void Engine::Step(float dt) {
    State& s = S();
    Time::Advance(dt);
    RunHooks(Hook::BeforeUpdate);

    // Components added during this frame join from the next frame on.
    std::vector<Component*> snapshot = s.components;
    for (Component* c : snapshot) {
        if (!c->started_ && c->isActiveAndEnabled()) {
            // Set before the call, so Start is not repeated on a later frame whatever it does. All
            // Starts finish before the first Update; a component that a Start enables after its
            // turn has passed is still unstarted and waits a frame.
            c->started_ = true;
            c->Start();
        }
    }
    for (Component* c : snapshot) {
        if (c->started_ && c->isActiveAndEnabled()) c->Update();
    }
    for (Component* c : snapshot) {
        // Only destruction is tested here, so delayed calls also fire on a component that is
        // disabled or whose object is inactive.
        if (!c->destroyed_ && !c->gameObject_->IsDestroyed()) c->RunDueInvokes();
    }
    for (Component* c : snapshot) {
        if (c->isActiveAndEnabled()) c->StepRoutines(Routine::Phase::Update);
    }
    Tween::UpdateAll();
    RunHooks(Hook::AfterUpdate);
    for (Component* c : snapshot) {
        if (c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
    }
    // Taken afresh, so components added during this frame do have their end-of-frame routines
    // stepped.
    snapshot = s.components;
    for (Component* c : snapshot) {
        if (c->isActiveAndEnabled()) c->StepRoutines(Routine::Phase::EndOfFrame);
    }
    RunHooks(Hook::EndOfFrame);

    ApplyDestroy();
    ApplySceneLoad();
    Input::EndFrame();
}

void Engine::Retire(Component* c) {
    c->destroyed_ = true;
    if (c->awoken_) {
        // Cleared before OnDestroy so that a second Retire cannot call it again. The life token
        // goes last, so weak references still hold while OnDestroy runs.
        c->awoken_ = false;
        c->OnDestroy();
    }
    c->StopAllRoutines();
    c->delayed_.clear();
    c->life_.reset();
}

void Engine::DestroyNow(Component* c) {
    GameObject* o = c->gameObject_;
    c->CallDisable();
    Retire(c);
    auto& list = o->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    std::unique_ptr<Component> owned;
    if (it != list.end()) {
        // Ownership is moved out first, so the component is freed only after its object and the
        // engine's list have let go of it.
        owned = std::move(*it);
        list.erase(it);
    }
    std::erase(S().components, c);
    owned.reset();
}

void Engine::DestroyNow(GameObject* obj) {
    obj->destroyed_ = true;
    std::vector<GameObject*> subtree;
    CollectSubtree(obj, subtree);
    // The whole subtree is disabled before any OnDestroy runs, so each OnDisable still finds the
    // other components of the subtree unretired.
    for (GameObject* o : subtree) {
        for (auto& c : o->components_) c->CallDisable();
    }
    std::unordered_set<Component*> dead;
    for (GameObject* o : subtree) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            Retire(c);
            dead.insert(c);
        }
        o->life_.reset();
    }
    // The pointers are dropped from the engine's lists while the components still exist; the
    // memory goes with the detached object at the end.
    std::erase_if(S().components, [&](Component* c) { return dead.count(c) > 0; });
    std::erase_if(S().destroyComponents, [&](Component* c) { return dead.count(c) > 0; });
    // Objects of the subtree that were marked to go at the end of the frame go now with it: the
    // end-of-frame pass must not meet them again once they are freed.
    std::unordered_set<GameObject*> gone(subtree.begin(), subtree.end());
    std::erase_if(S().destroyObjects, [&](GameObject* o) { return gone.count(o) > 0; });
    auto owned = obj->Detach();
    owned.reset();
}

void Engine::ApplyDestroy() {
    State& s = S();
    // OnDestroy may queue more destruction. Each round moves the lists into locals, so new
    // requests do not disturb the loops, and the outer loop goes on until nothing is left.
    while (!s.destroyObjects.empty() || !s.destroyComponents.empty()) {
        auto comps = std::move(s.destroyComponents);
        s.destroyComponents.clear();
        for (Component* c : comps) {
            // Components of an object that is also going are handled with the object.
            if (c->gameObject_->IsDestroyed()) continue;
            DestroyNow(c);
        }
        auto objs = std::move(s.destroyObjects);
        s.destroyObjects.clear();
        std::vector<GameObject*> tops;
        for (GameObject* o : objs) {
            // An object whose parent is going too is freed with that parent; destroying it
            // separately would touch it twice.
            if (!o->parent_ || !o->parent_->IsDestroyed()) tops.push_back(o);
        }
        for (GameObject* o : tops) DestroyNow(o);
    }
}

void Engine::ApplySceneLoad() {
    State& s = S();
    if (!s.pendingLoad) return;
    int index = *s.pendingLoad;
    // Cleared before anything else runs, so a load requested by an OnDestroy, the builder or a
    // SceneLoaded handler is kept for the next time loads are applied.
    s.pendingLoad.reset();
    // The old scene's objects go, last root first.
    while (!s.active->roots_.empty()) {
        GameObject* r = s.active->roots_.back().get();
        DestroyNow(r);
        ApplyDestroy();
    }
    s.active = std::make_unique<Scene>(s.scenes[index].name, index);
    Log::Info("scene loaded: " + s.scenes[index].name);
    // A copy, because the builder may register scenes, which can move or replace the stored
    // function while it is running.
    auto build = s.scenes[index].build;
    if (build) build();
    s.sceneLoaded.Invoke(s.active->name());
}

void Engine::SetApplicationPaused(bool paused) {
    if (S().paused == paused) return;
    // Stored before the calls, so a component that asks IsApplicationPaused from its handler gets
    // the new value.
    S().paused = paused;
    auto snapshot = S().components;
    for (Component* c : snapshot) {
        if (!c->destroyed_ && c->awoken_) c->OnApplicationPause(paused);
    }
}

bool Engine::IsApplicationPaused() {
    return S().paused;
}
void Engine::Quit() {
    S().quit = true;
}
bool Engine::QuitRequested() {
    return S().quit;
}

// Objects go first, while scenes, input and time still stand for their OnDestroy; requests they
// leave behind are dropped afterwards. Wake sources stay registered, as hooks do, but SceneLoaded
// loses its listeners.
void Engine::Reset() {
    State& s = S();
    for (Scene* scene : {s.active.get(), s.persistent.get()}) {
        while (!scene->roots_.empty()) {
            DestroyNow(scene->roots_.back().get());
            ApplyDestroy();
        }
    }
    s.destroyObjects.clear();
    s.destroyComponents.clear();
    s.scenes.clear();
    s.pendingLoad.reset();
    s.sceneLoaded.Clear();
    s.active = std::make_unique<Scene>("", -1);
    s.paused = false;
    s.quit = false;
    Tween::CancelAll();
    Input::Reset();
    Time::Reset();
}

}  // namespace engine
