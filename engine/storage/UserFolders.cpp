/*
 * Looks the documents folder up afresh on each call, from environment variables and the file
 * system.
 */
#include "engine/storage/UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace engine {

std::filesystem::path UserFolders::Documents() {
#ifdef __EMSCRIPTEN__
    return {};
#else
    const char* home = std::getenv("HOME");
    if (!home || !*home) return {};
    const std::filesystem::path homeDir = home;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path dirs =
        (config && *config ? std::filesystem::path(config) : homeDir / ".config") / "user-dirs.dirs";
    // A missing file simply yields no lines, which leads to the fallbacks below.
    std::ifstream in(dirs);
    std::string line;
    while (std::getline(in, line)) {
        // XDG_DOCUMENTS_DIR="$HOME/Documents" (a relative value is not allowed and is skipped).
        const std::string key = "XDG_DOCUMENTS_DIR=\"";
        // The size test stops the opening quote from passing as the closing one: a line of just
        // the 19-character key is skipped.
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        // With HOME=/home/u, "$HOME/Docs" becomes "/home/u/Docs".
        if (value.rfind("$HOME", 0) == 0) value = homeDir.string() + value.substr(5);
        if (!value.empty() && value[0] == '/') return value;
    }
    std::error_code ec;
    if (std::filesystem::is_directory(homeDir / "Documents", ec)) return homeDir / "Documents";
    return homeDir;
#endif
}

}  // namespace engine
