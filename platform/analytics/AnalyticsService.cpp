/*
 * Writes events to a local file as JSON lines and checks on worker threads whether that file's
 * folder is there. LogEvent does all its work on the caller's thread: it builds the line, then
 * finds the path, rotates and appends under one lock. A check runs on its own thread, which stays
 * listed until Wait, Reset or the end of the program joins it. All calls share the single State
 * behind S(), where the switches are atomics and the folder is guarded by a mutex.
 */
#include "platform/analytics/AnalyticsService.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/storage/DataFolder.h"
#include "platform/net/MainThreadQueue.h"

namespace platform {

namespace {

// The two mutexes are never held together: mutex covers the folder and the file writes,
// workersMutex only the thread list.
struct State {
    std::mutex mutex;
    std::filesystem::path folder;
    std::atomic<bool> collection{true};
    std::atomic<DependencyStatus> answer{DependencyStatus::Available};
    std::mutex workersMutex;
    std::vector<std::thread> workers;

    // A std::thread destroyed while still joinable terminates the program, so the checks are
    // joined first.
    ~State() { JoinAll(); }
    void JoinAll() {
        std::vector<std::thread> running;
        {
            std::lock_guard lock(workersMutex);
            // The threads are taken out under the lock but joined without it, so a done callback
            // that starts another check can still lock workersMutex. A check added after the swap
            // is not waited for. Do not call this from a done callback, as the thread would be
            // joining itself.
            running.swap(workers);
        }
        for (auto& t : running) {
            if (t.joinable()) t.join();
        }
    }
};

State& S() {
    static State s;
    return s;
}

// The event file's path; empty while no folder is known. The caller holds S().mutex.
std::filesystem::path EventFileLocked() {
    const std::filesystem::path& folder =
        S().folder.empty() ? engine::DataFolder::Root() : S().folder;
    if (folder.empty()) return {};
    return folder / AnalyticsService::EVENT_FILE;
}

}  // namespace

void AnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    auto check = [done = std::move(done)] {
        // The check itself: the event file's folder must be usable.
        DependencyStatus status = S().answer.load();
        // An answer other than Available is passed on as it is; the folder is looked at only for
        // Available. The event file itself need not exist yet.
        if (status == DependencyStatus::Available) {
            std::error_code ec;
            auto file = EventFile();
            if (file.empty() || !std::filesystem::is_directory(file.parent_path(), ec)) {
                status = DependencyStatus::UnavailableMissing;
            }
        }
        if (done) done(status);
    };
    // Without threads the check runs on the main thread, in a later frame.
    if (!engine::Threads::Available()) {
        MainThreadQueue::Post(std::move(check));
        return;
    }
    std::lock_guard lock(S().workersMutex);
    S().workers.emplace_back(std::move(check));
}

void AnalyticsService::SetCheckAnswer(DependencyStatus status) {
    S().answer.store(status);
}

// The caller holds S().mutex, so no other event can be written between the size check and the
// rename.
void AnalyticsService::RotateIfFull(const std::filesystem::path& path, std::uintmax_t adding) {
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(path, ec);
    // A size that cannot be read, as when the file does not exist yet, means no rotation. Reaching
    // the cap exactly still fits: 2097100 bytes plus 52 stay in the file, plus 53 rotate it.
    if (ec || size + adding <= MAX_EVENT_FILE_BYTES) return;
    std::filesystem::path old = path;
    old += ".1";
    // The rename replaces an earlier ".1", so one old file is kept at most. If it fails, the
    // caller still appends and the file grows past the cap.
    std::filesystem::rename(path, old, ec);
    if (ec) engine::Log::Warning("analytics: cannot rotate " + path.string() + ": " + ec.message());
}

void AnalyticsService::LogEvent(const std::string& name,
                                const std::map<std::string, std::string>& parameters) {
    if (!S().collection.load()) return;
    nlohmann::json line;
    line["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    line["name"] = name;
    line["params"] = nlohmann::json::object();
    for (const auto& [k, v] : parameters) line["params"][k] = v;
    // dump escapes line breaks inside the values, so each event stays on one line. It throws on
    // text that is not valid UTF-8, so names and parameters must be UTF-8.
    std::string text = line.dump() + "\n";
    std::lock_guard lock(S().mutex);
    auto path = EventFileLocked();
    if (path.empty()) {
        engine::Log::Warning("analytics: no data folder; event " + name + " dropped");
        return;
    }
    RotateIfFull(path, text.size());
    // Never through a symbolic link, owner-only; a failure is logged there.
    engine::DataFolder::AppendToFile(path, text);
}

void AnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    S().collection.store(enabled);
}

bool AnalyticsService::IsCollectionEnabled() {
    return S().collection.load();
}

void AnalyticsService::SetFolder(const std::filesystem::path& folder) {
    std::lock_guard lock(S().mutex);
    S().folder = folder;
}

std::filesystem::path AnalyticsService::EventFile() {
    std::lock_guard lock(S().mutex);
    return EventFileLocked();
}

void AnalyticsService::Wait() {
    S().JoinAll();
}

void AnalyticsService::Reset() {
    // Waits first, so a running check finishes with the settings it was started under.
    Wait();
    S().collection.store(true);
    S().answer.store(DependencyStatus::Available);
    std::lock_guard lock(S().mutex);
    S().folder.clear();
}

}  // namespace platform
