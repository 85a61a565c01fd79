#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Component;
class GameObject;
class Scene;

// The frame loop and the scene manager. Scenes are registered by name (their build index is the
// order of registration) and built by a function that creates their objects. One call of Step
// runs a frame:
//   1. time advances (Time::Advance);
//   2. BeforeUpdate hooks run (user-interface input dispatch);
//   3. components that have not started run Start, then every active component runs Update;
//   4. due delayed calls run, then waiting routines are stepped;
//   5. tweens advance, AfterUpdate hooks run, then every active component runs LateUpdate;
//   6. routines waiting for the end of the frame go on, EndOfFrame hooks run;
//   7. destruction asked for during the frame is applied (children go with their parent);
//   8. a scene load asked for during the frame is applied: the old scene's objects are destroyed
//      (except those that survive loads), the new scene is built and SceneLoaded is raised;
//   9. the input of the frame is cleared.
// Drawing happens between frames and changes no state.
class Engine {
  public:
    // Builds the objects of a scene.
    using SceneBuilder = std::function<void()>;
    // Points in the frame where hooks run.
    enum class Hook { BeforeUpdate, AfterUpdate, EndOfFrame };

    // Registers a scene; its build index is the number of scenes registered before it.
    static void RegisterScene(const std::string& name, SceneBuilder build);
    // True when a scene of this name is registered.
    static bool HasScene(const std::string& name);
    // Number of registered scenes.
    static int SceneCount();
    // Name of the scene with this build index, or "" when there is none.
    static std::string SceneNameAt(int index);

    // Asks for a scene by name; it loads at the end of the frame. Unknown names log an error,
    // return false and leave the current scene as it is.
    static bool LoadScene(const std::string& name);
    // Asks for a scene by build index; as LoadScene by name.
    static bool LoadScene(int buildIndex);
    // Asks for the active scene again.
    static void ReloadScene();
    // Loads a scene at once (outside a frame: start-up and tests).
    static bool LoadSceneNow(const std::string& name);
    // Name of the active scene ("" before any load).
    static const std::string& ActiveSceneName();
    // Build index of the active scene (-1 before any load).
    static int ActiveSceneIndex();
    // Raised with the scene's name after a scene has been built.
    static Event<const std::string&>& SceneLoaded();

    // Runs one frame of dt seconds of real time.
    static void Step(float dt);
    // Pauses or resumes the application, calling every live component's OnApplicationPause.
    static void SetApplicationPaused(bool paused);
    // True while the application is paused.
    static bool IsApplicationPaused();
    // Asks the application to quit after this frame.
    static void Quit();
    // True once Quit has been asked for.
    static bool QuitRequested();

    // Adds a function run at a point of every frame; returns its id.
    static int AddHook(Hook hook, std::function<void()> fn);
    // Removes a hook by id.
    static void RemoveHook(int id);

    // Real seconds from now until a frame has work to do without input: 0 while something runs
    // every frame (a tween, a routine waiting for a frame, a component that needs frames, a
    // component not started yet, a pending load or destruction), the time left to the earliest
    // delayed call, routine wait or wake source otherwise, infinity when only input can change
    // anything. A window sleeps that long when the last frame changed nothing.
    static double NextWake();
    // Adds a source of wake times outside the component tree (a service's queue of answers): fn
    // returns real seconds until it needs a frame, as NextWake. Returns its id.
    static int AddWakeSource(std::function<double()> fn);
    // Removes a wake source by id.
    static void RemoveWakeSource(int id);
    // Sets what Wake calls (the window: an event that ends its wait); null for nothing. The
    // function must be safe to call from any thread.
    static void SetWakeHandler(void (*handler)());
    // Ends a sleeping window's wait so the next frame runs soon. Safe from any thread (a service
    // thread that queued an answer calls it).
    static void Wake();

    // Destroys every object at once and forgets scenes, time and pending work (hooks stay).
    static void Reset();

    // The active scene (never null).
    static Scene* ActiveScene();
    // The scene of objects that survive loads (never null).
    static Scene* PersistentScene();
    // Number of live components.
    static size_t ComponentCount();

  private:
    friend class GameObject;
    friend class Component;
    static void Register(Component* c);
    static void QueueDestroy(GameObject* obj);
    static void QueueDestroy(Component* c);
    static void ApplyDestroy();
    static void ApplySceneLoad();
    static void DestroyNow(GameObject* obj);
    static void DestroyNow(Component* c);
    // Marks a component dead: its OnDestroy (once, if it woke), its routines and delayed calls
    // stopped, its weak references cleared. The caller frees it.
    static void Retire(Component* c);
    static void RunHooks(Hook hook);
};

}  // namespace engine
