#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "progress/ProgressIndex.h"

// Reads the three random-mode progress files ahead of need, off the main thread: the
// progress controller starts it once the first frame is on screen, so the first menu screen
// finds the files read. The reading thread is handed the folder and the catalogue's shape when
// it starts and touches nothing else of the game; the main thread takes its indices (Take) at
// the start of a turn, or at once when a question cannot wait, waiting for the read to end.
// Where no thread can start (a web page) the files are read at once, on the calling thread.
class ProgressWarmUp {
  public:
    // One file to read: its name and its lines (0 for one text).
    struct File {
        const char* name;
        int32_t lineCount;
    };
    // The indices of the three files, in the order given to Start.
    using Indices = std::array<ProgressIndex, 3>;

    ProgressWarmUp() = default;
    ProgressWarmUp(const ProgressWarmUp&) = delete;
    ProgressWarmUp& operator=(const ProgressWarmUp&) = delete;
    // Waits for a read in progress (its result is dropped).
    ~ProgressWarmUp();

    // Starts reading the files of the folder on the catalogue; nothing when a read is pending.
    void Start(const std::filesystem::path& folder, const ProgressIndex::Catalogue& catalogue,
               const std::array<File, 3>& files);
    // True from Start until Take or Drop.
    bool Pending() const { return pending; }
    // True when a pending read has ended (Take then does not wait).
    bool Ready() const;
    // The indices read, waiting for the read to end; nothing when no read is pending.
    std::optional<Indices> Take();
    // Waits for a pending read and forgets it.
    void Drop();

    // Test hook: run by the reading thread once it has read, before the read counts as ended (a
    // test holds the end back with it, the files already read).
    static void SetGateForTests(std::function<void()> gate);

  private:
    // What the reading thread fills; shared so the thread never reaches this object.
    struct Work {
        Indices indices;
        std::atomic<bool> done{false};
    };
    static void Run(Work& work, const std::filesystem::path& folder,
                    const ProgressIndex::Catalogue& catalogue, const std::array<File, 3>& files,
                    const std::function<void()>& gate);

    std::shared_ptr<Work> work;
    std::thread thread;
    bool pending = false;
};
