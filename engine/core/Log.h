#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine's log: plain-text info, warning and error lines, echoed to standard error and
// kept in memory so tests can read what was said. Safe to call from any thread.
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
    // Turns the echo to standard error on or off (on by default; VELMORA_QUIET=1 turns it off).
    static void SetEcho(bool echo);

  private:
    static std::mutex& Mutex();
    static std::vector<Entry>& Kept();
};

}  // namespace engine
