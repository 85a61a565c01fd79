#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

std::string& LastProblem() {
    static std::string problem;
    return problem;
}

// Opens the lock file as it may be opened: no link followed, never blocking (a FIFO would).
int OpenLockFile(const std::filesystem::path& file) {
    constexpr int FLAGS = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | FLAGS, 0600);
    // In a folder that cannot be written the file may still be there to lock for reading.
    if (fd < 0 && (errno == EROFS || errno == EACCES || errno == EPERM)) {
        fd = ::open(file.c_str(), O_RDONLY | FLAGS);
    }
    return fd;
}

// What stands at the name, in words, for a refusal.
std::string KindOf(const std::filesystem::path& file) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0) return "not a lock file";
    if (S_ISDIR(info.st_mode)) return "a folder";
    if (S_ISFIFO(info.st_mode)) return "a FIFO";
    if (S_ISSOCK(info.st_mode)) return "a socket";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "a device";
    return "not a regular file";
}

}  // namespace

FolderLock::Result FolderLock::Acquire(const std::filesystem::path& folder) {
    Held& held = Current();
    std::error_code ec;
    if (held.fd >= 0 && std::filesystem::equivalent(held.folder, folder, ec)) return Result::Held;
    Release();
    LastProblem().clear();
    const std::filesystem::path file = folder / FILE_NAME;
    auto refuse = [&file](const std::string& what) {
        LastProblem() = file.string() + " is " + what + ", not a lock file; remove it";
        Log::Error("data folder: " + LastProblem());
        return Result::Refused;
    };
    int fd = OpenLockFile(file);
    // A link where the lock file belongs is never followed: it goes, and a real file is made.
    struct stat link {};
    if (fd < 0 && errno == ELOOP && ::lstat(file.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        if (::unlink(file.c_str()) != 0) return refuse("a symbolic link that cannot be removed");
        Log::Warning("data folder: " + file.string() +
                     " was a symbolic link; removed and a lock file made in its place");
        fd = OpenLockFile(file);
    }
    if (fd < 0) {
        const int error = errno;
        struct stat info {};
        if (::lstat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return refuse(KindOf(file));
        Log::Warning("data folder: no lock file " + file.string() + ": " + std::strerror(error));
        return Result::Unavailable;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return refuse(KindOf(file));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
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

const std::string& FolderLock::Problem() {
    return LastProblem();
}

}  // namespace engine
