#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Where the game looks for the files it ships (the level pack, the icon): beside the program (a
// build tree), in the installed data folder found relative to the program (so an installed prefix
// can move), then in the system data folders of XDG_DATA_DIRS.
class DataFiles {
  public:
    // The folders searched, in order, for a program in programFolder; xdgDataDirs is the value
    // of XDG_DATA_DIRS (null or empty: /usr/local/share:/usr/share).
    static std::vector<std::filesystem::path> Places(const std::filesystem::path& programFolder,
                                                     const char* xdgDataDirs);
    // The first place holding a regular file of that name.
    static std::optional<std::filesystem::path> Find(const std::string& name,
                                                     const std::vector<std::filesystem::path>& places);
    // The folder holding the running program.
    static std::filesystem::path ProgramFolder(const char* argv0);
};
