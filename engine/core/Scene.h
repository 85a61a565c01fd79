#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: its name, its build index and the root objects it owns, in draw order.
// The engine keeps one active scene and one scene of objects that survive loads.
class Scene {
  public:
    // A scene with the given name and build index (-1 for the engine's own scenes).
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();

    // Name the scene was registered under.
    const std::string& name() const { return name_; }
    // Build index the scene was registered with.
    int buildIndex() const { return buildIndex_; }
    // The root objects, in order.
    std::vector<GameObject*> Roots() const;

  private:
    friend class GameObject;
    friend class Engine;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
