/*
 * Forwards reads and increments of a scene's entry count to Prefs, while the setter writes through
 * SecurePrefs itself, joining the shared key prefix and the scene name.
 */
#include "progress/SceneEntries.h"

#include <string>

#include "progress/Prefs.h"
#include "progress/SecurePrefs.h"

int32_t SceneEntries::GetNumofEnterScene(std::string_view sceneName) {
    return Prefs::GetNumOfEnterScene(sceneName);
}

void SceneEntries::SetNumofEnterScene(std::string_view sceneName, int32_t value) {
    SecurePrefs::SetInt(std::string(Prefs::NUM_OF_ENTER_SCENE) + std::string(sceneName), value);
}

int32_t SceneEntries::IncreaseNumofEnterScene(std::string_view sceneName) {
    return Prefs::AddToNumOfEnterScene(sceneName);
}
