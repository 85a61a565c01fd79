/*
 * Lists the folders that may hold shipped files and picks the first one that has the wanted name.
 * The folder from ProgramFolder is meant to go into Places, and that list into Find, so the order
 * of the list decides which copy wins.
 */
#include "content/DataFiles.h"

#include <sstream>

#ifndef VELMORA_RELATIVE_DATADIR
#define VELMORA_RELATIVE_DATADIR "../share/velmora"
#endif

namespace fs = std::filesystem;

std::vector<fs::path> DataFiles::Places(const fs::path& programFolder, const char* xdgDataDirs) {
    std::vector<fs::path> places;
    auto add = [&](const fs::path& p) {
        // The duplicate check compares paths as text, so they are normalised first:
        // "/usr/bin/../share/velmora" becomes "/usr/share/velmora", which the default system
        // folders add again.
        fs::path clean = p.lexically_normal();
        for (const auto& q : places) {
            if (q == clean) return;
        }
        places.push_back(clean);
    };
    add(programFolder);
    add(programFolder / VELMORA_RELATIVE_DATADIR);
    std::string dirs = xdgDataDirs && *xdgDataDirs ? xdgDataDirs : "/usr/local/share:/usr/share";
    std::stringstream in(dirs);
    std::string dir;
    while (std::getline(in, dir, ':')) {
        // Relative entries are ignored, as the XDG base directory rules ask.
        if (!dir.empty() && dir[0] == '/') add(fs::path(dir) / "velmora");
    }
    return places;
}

std::optional<fs::path> DataFiles::Find(const std::string& name, const std::vector<fs::path>& places) {
    for (const auto& place : places) {
        std::error_code ec;
        fs::path candidate = place / name;
        // With the error code, a folder that cannot be examined counts as a miss instead of
        // throwing.
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

fs::path DataFiles::ProgramFolder(const char* argv0) {
    std::error_code ec;
    auto self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) return self.parent_path();
    return fs::absolute(argv0, ec).parent_path();
}
