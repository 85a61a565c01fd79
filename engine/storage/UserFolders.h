#pragma once

#include <filesystem>

namespace engine {

// The user's own folders outside the program's data folder. On a desktop following the XDG
// user-directory convention the documents folder is XDG_DOCUMENTS_DIR from
// $XDG_CONFIG_HOME/user-dirs.dirs (default ~/.config), "$HOME/..." expanded; else ~/Documents
// when it exists, else the home folder. Empty where there is no home (a web page).
class UserFolders {
  public:
    // The user's documents folder (see above); empty when there is none.
    static std::filesystem::path Documents();
};

}  // namespace engine
