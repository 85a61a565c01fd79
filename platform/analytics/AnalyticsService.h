#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/analytics/DependencyStatus.h"

namespace platform {

// Our own analytics service: a dependency check that runs on a worker thread, and an event log
// appended as JSON lines to "analytics.jsonl" in the data folder. Safe to call from any thread.
class AnalyticsService {
  public:
    // The standard event of a level's start.
    static constexpr const char* EVENT_LEVEL_START = "level_start";
    // The event file's name in the data folder.
    static constexpr const char* EVENT_FILE = "analytics.jsonl";
    // The event file's size cap: past it the file becomes "<file>.1" and a new one starts, so
    // the events of a long life of the game take at most twice this much.
    static constexpr std::uintmax_t MAX_EVENT_FILE_BYTES = 2 * 1024 * 1024;

    // Checks (and repairs) the service's dependencies on a worker thread; done is called on that
    // thread with the status.
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    // The status the check answers (Available unless a test sets another).
    static void SetCheckAnswer(DependencyStatus status);
    // Appends an event with optional text parameters to the event file (while collection is on).
    static void LogEvent(const std::string& name,
                         const std::map<std::string, std::string>& parameters = {});
    // Switches analytics collection on or off (on by default).
    static void SetAnalyticsCollectionEnabled(bool enabled);
    // True while collection is on.
    static bool IsCollectionEnabled();
    // Sets the folder of the event file (the data folder unless set).
    static void SetFolder(const std::filesystem::path& folder);
    // The event file's path.
    static std::filesystem::path EventFile();
    // Waits for every running check to finish (tests, shutdown).
    static void Wait();
    // Waits, then forgets settings and state (tests).
    static void Reset();

  private:
    // Moves a full event file aside before `adding` more bytes would take it past its cap.
    static void RotateIfFull(const std::filesystem::path& path, std::uintmax_t adding);
};

}  // namespace platform
