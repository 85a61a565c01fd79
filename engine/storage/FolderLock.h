#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The one-writer rule of a data folder: the process that writes the player's data holds an
// advisory lock (flock) on a lock file inside the folder for as long as it runs, so a second game
// or a writing tool on the same folder is refused instead of overwriting what the first one saves.
// Readers take no lock. The lock goes with the process (also when it is killed). The lock fails
// closed: the lock file is opened without following links and without blocking, and must be a
// regular file; a symbolic link in its place is removed and a real lock file made, and a folder,
// FIFO or anything else there refuses the folder (Refused, with Problem naming the file), so no
// second writer can slip past a lock that was never taken.
class FolderLock {
  public:
    // Name of the lock file inside the folder.
    static constexpr const char* FILE_NAME = "data.lock";

    // What Acquire found.
    enum class Result {
        Held,         // this process now holds the folder's lock (or held it already)
        Busy,         // another process holds it
        Unavailable,  // no lock file can be made (a read-only folder): nothing can be written
        Refused,      // something that is not a lock file stands at its name: the folder is not used
    };

    // Takes the lock of the folder for the rest of the process; a lock held on another folder is
    // given up first.
    static Result Acquire(const std::filesystem::path& folder);
    // Gives the lock up (tests; the process's end does it otherwise).
    static void Release();
    // True while this process holds a folder's lock.
    static bool IsHeld();
    // Why the last Acquire refused the folder, naming the file (empty otherwise).
    static const std::string& Problem();
};

}  // namespace engine
