// velmora-fullsave: writes a "whole Bible done" data folder (every level done in the three random
// modes but the last verse of Revelation, classic unlocked to it, a wheel order for every level,
// the counters to match) for tests, benchmarks and trying the late game by hand.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Resources.h"
#include "tools/fullsave/FullSave.h"

namespace {

// Shown on stdout when help is asked for (exit 0) and on stderr when the command line is wrong
// (exit 2).
const char* USAGE =
    "usage: velmora-fullsave --pack PACK --data-dir DIR\n"
    "  writes into DIR (empty or new) the save of a player who has done every verse of PACK in\n"
    "  the chapter, book and Bible modes but the last one, with the classic mode unlocked to it\n";

}  // namespace

// Exit status 2 means the command line was wrong, and 1 means the pack, the folder, the lock or
// the write failed. The checks run in that order, so a bad pack ends the run before the folder is
// created.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string pack, dir;
    for (size_t i = 0; i < args.size(); ++i) {
        // Help counts only as the sole argument; next to others it falls through to the usage
        // error, unless it stands where an option's value is expected.
        if ((args[i] == "--help" || args[i] == "-h") && args.size() == 1) {
            std::fputs(USAGE, stdout);
            return 0;
        }
        // The bound check makes an option without a value, such as a final "--pack", end in the
        // usage error. The extra increment skips the value, and a repeated option keeps its last
        // one.
        if (i + 1 < args.size() && args[i] == "--pack") {
            pack = args[++i];
        } else if (i + 1 < args.size() && args[i] == "--data-dir") {
            dir = args[++i];
        } else {
            std::fputs(USAGE, stderr);
            return 2;
        }
    }
    if (pack.empty() || dir.empty()) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    engine::Log::SetEcho(false);
    engine::Resources::SetPackFile(pack);
    if (!engine::Resources::Pack()) {
        std::fprintf(stderr, "velmora-fullsave: %s is not a level pack\n", pack.c_str());
        return 1;
    }
    if (!engine::DataFolder::CreateFolder(dir)) {
        std::fprintf(stderr, "velmora-fullsave: %s cannot be created\n", dir.c_str());
        return 1;
    }
    // The folder has to exist by now, and the lock must be held before the write starts. Only a
    // refusal has its own explanation to print.
    if (const auto lock = engine::FolderLock::Acquire(dir); lock != engine::FolderLock::Result::Held) {
        if (lock == engine::FolderLock::Result::Refused) {
            std::fprintf(stderr, "velmora-fullsave: %s\n", engine::FolderLock::Problem().c_str());
        } else {
            std::fprintf(stderr, "velmora-fullsave: %s is in use or cannot be written\n",
                         dir.c_str());
        }
        return 1;
    }
    const FullSave::Report report = FullSave::Write(dir);
    if (!report.ok) {
        std::fprintf(stderr, "velmora-fullsave: %s\n", report.error.c_str());
        return 1;
    }
    std::printf("velmora-fullsave: wrote %s (%d levels, %d verses done; one verse left)\n",
                dir.c_str(), report.levels, report.verses);
    return 0;
}
