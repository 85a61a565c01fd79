/*
 * Keeps one open, flocked descriptor per process in a function-local static: Acquire fills it,
 * Release closes it, and IsHeld tests whether it is set.
 */
#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// An fd of -1 means no lock; folder is set only alongside a valid fd.
struct Held {
    int fd = -1;
    std::filesystem::path folder;
};

Held& Current() {
    static Held held;
    return held;
}

}  // namespace

FolderLock::Result FolderLock::Acquire(const std::filesystem::path& folder) {
    Held& held = Current();
    std::error_code ec;
    // Compares the folders on disk, so another spelling of the same path keeps the lock; an error
    // counts as a different folder.
    if (held.fd >= 0 && std::filesystem::equivalent(held.folder, folder, ec)) return Result::Held;
    // After Busy or Unavailable no lock is held, not even the earlier one.
    Release();
    const std::filesystem::path file = folder / FILE_NAME;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    // In a folder that cannot be written the file may still be there to lock for reading.
    if (fd < 0 && (errno == EROFS || errno == EACCES || errno == EPERM)) {
        fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    }
    if (fd < 0) {
        Log::Warning("data folder: no lock file " + file.string() + ": " + std::strerror(errno));
        return Result::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may change errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Result::Busy;
        Log::Warning("data folder: cannot lock " + file.string() + ": " + std::strerror(error));
        return Result::Unavailable;
    }
    held.fd = fd;
    held.folder = folder;
    return Result::Held;
}

void FolderLock::Release() {
    Held& held = Current();
    // Closing the descriptor drops the flock; the lock file stays.
    if (held.fd >= 0) ::close(held.fd);
    held.fd = -1;
    held.folder.clear();
}

bool FolderLock::IsHeld() {
    return Current().fd >= 0;
}

}  // namespace engine
