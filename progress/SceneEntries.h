#pragma once

#include <cstdint>
#include <string_view>

// How often the player has entered each scene, kept encrypted under "numof_enter_scene_" and the
// scene's name; the base controller counts every entry and the rating prompt reads the count.
class SceneEntries {
  public:
    // Times the scene has been entered.
    static int32_t GetNumofEnterScene(std::string_view sceneName);
    // Stores the times the scene has been entered.
    static void SetNumofEnterScene(std::string_view sceneName, int32_t value);
    // Counts one more entry into the scene and returns the new count.
    static int32_t IncreaseNumofEnterScene(std::string_view sceneName);
};
