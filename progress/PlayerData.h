#pragma once

#include <filesystem>

// Where the player's data lives and how the game opens it: the data folder (the --data-dir
// option, or the platform's per-user folder of Velmora) holds the preference store and the
// random-mode progress files. The game and velmora-prefs open it the same way.
class PlayerData {
  public:
    // Organisation and application names of the per-user folder.
    static constexpr const char* ORGANISATION = "Velmora";
    static constexpr const char* APPLICATION = "Velmora";

    // The platform's per-user folder of the game (empty when there is none).
    static std::filesystem::path DefaultFolder();
    // Makes the folder (the default one when empty) the data folder, opens the preference store
    // in it and installs the stored configuration override. False when there is no folder or the
    // store could not be opened (the game then runs on defaults and saves nothing).
    static bool Open(const std::filesystem::path& folder);
    // Saves the preference store and closes it.
    static void Close();
};
