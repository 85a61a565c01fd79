#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace engine {

namespace {
// Lines beyond this many are dropped from memory (oldest first) so a long run stays small.
constexpr size_t MAX_KEPT = 20000;

bool& EchoFlag() {
    static bool echo = true;
    return echo;
}

Log::Level& EchoLevel() {
    static Log::Level level = Log::Level::Info;
    return level;
}

// The log file, when one is kept: its path, stream, size so far and rotation size.
struct LogFile {
    std::filesystem::path path;
    std::FILE* stream = nullptr;
    std::uintmax_t size = 0;
    std::uintmax_t maxBytes = 0;
    // Set when the last Open met something that is not a regular file.
    bool notRegular = false;

    void Close() {
        if (stream) std::fclose(stream);
        stream = nullptr;
    }
    // Opens the path for appending, private to the user, never through a symlink and never
    // blocking; anything but a regular file (a FIFO would stall every line) is refused.
    bool Open() {
        int fd = ::open(path.c_str(),
                        O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0 && errno == ENXIO) {
            notRegular = true;  // a FIFO nobody reads
            return false;
        }
        if (fd < 0) return false;
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            notRegular = true;
            ::close(fd);
            return false;
        }
        // Writes to a regular file never wait anyway; the lines are written as they come.
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        stream = ::fdopen(fd, "a");
        if (!stream) {
            ::close(fd);
            return false;
        }
        std::error_code ec;
        size = std::filesystem::file_size(path, ec);
        if (ec) size = 0;
        return true;
    }
    // Starts a new file once the current one has reached its size.
    void RotateIfFull() {
        if (size < maxBytes) return;
        Close();
        std::error_code ec;
        std::filesystem::path old = path;
        old += ".1";
        std::filesystem::rename(path, old, ec);
        Open();
    }
};

LogFile& File() {
    static LogFile file;
    return file;
}

const char* Prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Info:
            return "info";
        case Log::Level::Warning:
            return "warning";
        case Log::Level::Error:
            return "error";
    }
    return "info";
}
}  // namespace

std::mutex& Log::Mutex() {
    static std::mutex m;
    return m;
}

std::vector<Log::Entry>& Log::Kept() {
    static std::vector<Entry> kept;
    return kept;
}

void Log::Info(std::string_view text) {
    Write(Level::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(Level::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(Level::Error, text);
}

void Log::Write(Level level, std::string_view text) {
    std::lock_guard lock(Mutex());
    auto& kept = Kept();
    // Drops half at once, since erasing from the front moves all later entries: at 20000 lines,
    // 10000 go and the new one makes 10001.
    if (kept.size() >= MAX_KEPT) kept.erase(kept.begin(), kept.begin() + MAX_KEPT / 2);
    kept.push_back({level, std::string(text)});
    LogFile& file = File();
    if (file.stream) {
        std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm local{};
        localtime_r(&now, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
        // The text need not end in a null character, so its length is passed along.
        int n = std::fprintf(file.stream, "%s %s: %.*s\n", stamp, Prefix(level),
                             static_cast<int>(text.size()), text.data());
        // Flushed per line, so a later crash does not lose it in the stream's buffer.
        std::fflush(file.stream);
        if (n > 0) file.size += static_cast<std::uintmax_t>(n);
        file.RotateIfFull();
    }
    if (EchoFlag() && level >= EchoLevel()) {
        std::fprintf(stderr, "%s: %.*s\n", Prefix(level), static_cast<int>(text.size()),
                     text.data());
    }
}

std::vector<Log::Entry> Log::Lines() {
    std::lock_guard lock(Mutex());
    return Kept();
}

bool Log::Contains(std::string_view text) {
    std::lock_guard lock(Mutex());
    for (const auto& e : Kept()) {
        if (e.text.find(text) != std::string::npos) return true;
    }
    return false;
}

void Log::Clear() {
    std::lock_guard lock(Mutex());
    Kept().clear();
}

void Log::SetEcho(bool echo) {
    std::lock_guard lock(Mutex());
    EchoFlag() = echo;
}

void Log::SetEchoLevel(Level level) {
    std::lock_guard lock(Mutex());
    EchoLevel() = level;
}

bool Log::SetFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    {
        std::lock_guard lock(Mutex());
        LogFile& file = File();
        file.Close();
        file.path = path;
        file.maxBytes = maxBytes;
        if (path.empty()) return true;
        file.notRegular = false;
        if (file.Open()) {
            file.RotateIfFull();
            return true;
        }
        // Said on the terminal whatever the echo settings: the log file is where it would go.
        if (file.notRegular) {
            std::fprintf(stderr, "warning: log: %s is not a regular file; no log file is kept\n",
                         path.c_str());
            return false;
        }
    }
    Warning("log: cannot keep a log file at " + path.string());
    return false;
}

}  // namespace engine
