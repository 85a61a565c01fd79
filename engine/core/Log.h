#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine's log: plain-text info, warning and error lines, echoed to standard error from a
// chosen level up, kept in memory so tests can read what was said, and optionally appended to a
// file (every level, with the time) that is rotated at a size. Safe to call from any thread.
class Log {
  public:
    // Severity of a line.
    enum class Level { Info, Warning, Error };

    // One line as it was logged.
    struct Entry {
        Level level;
        std::string text;
    };

    // Logs an informational line.
    static void Info(std::string_view text);
    // Logs a warning line.
    static void Warning(std::string_view text);
    // Logs an error line.
    static void Error(std::string_view text);
    // Logs a line at the given level.
    static void Write(Level level, std::string_view text);

    // A copy of every line kept so far (the newest last).
    static std::vector<Entry> Lines();
    // True when any kept line contains the given text.
    static bool Contains(std::string_view text);
    // Forgets the kept lines.
    static void Clear();
    // Turns the echo to standard error on or off (on by default).
    static void SetEcho(bool echo);
    // Echoes only lines at this level or above (Info by default).
    static void SetEchoLevel(Level level);
    // Appends every line from now on to the file, with the time; when the file grows past
    // maxBytes it becomes `<file>.1` (replacing an older one) and a new file starts. A symlink
    // or an unwritable file is refused with a warning and no file is kept; so is anything that
    // is not a regular file (a FIFO, a folder), with a warning on the terminal, never waiting on
    // it. An empty path stops.
    static bool SetFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

  private:
    static std::mutex& Mutex();
    static std::vector<Entry>& Kept();
};

}  // namespace engine
