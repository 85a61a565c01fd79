// The random modes' progress files as they may be found on disk: the chapter file (lines) and
// the Bible file (one text), read into the index and queried.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "progress/ProgressIndex.h"
#include "progress/RandomProgressController.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

// One data folder for the whole run, in memory where the system offers it (every write is
// flushed to disk, which on a disk would make each input cost milliseconds).
struct TempFolder {
    std::filesystem::path path;
    ~TempFolder() {
        std::error_code ec;
        if (path.filename().string().rfind("velmora-fuzz-", 0) == 0)
            std::filesystem::remove_all(path, ec);
    }
};

const std::filesystem::path& Folder() {
    static const TempFolder folder{[] {
        std::error_code ec;
        std::string pattern = std::filesystem::is_directory("/dev/shm", ec)
                                  ? "/dev/shm/velmora-fuzz-progress-XXXXXX"
                                  : "/tmp/velmora-fuzz-progress-XXXXXX";
        const char* made = mkdtemp(pattern.data());
        return std::filesystem::path(made ? made : "/tmp");
    }()};
    return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEcho(false);
    engine::DataFolder::SetRoot(Folder());
    const std::string_view text = FuzzText(data, size);
    for (const auto& [file, lines] : {std::pair{RandomProgressController::CHAPTER_FILE,
                                                RandomProgressController::CHAPTER_LINES},
                                      std::pair{RandomProgressController::BIBLE_FILE, 0}}) {
        if (!engine::DataFolder::WriteAllText(file, text)) continue;
        ProgressIndex index;
        index.Load(file, lines);
        (void)index.IsDone(1, 0, 0);
        (void)index.LineEntries(0);
        (void)index.TotalEntries();
        (void)index.DoneInChapter(1, 0);
        (void)index.DoneInWorld(1);
        (void)index.LineLevels(0).size();
    }
    engine::Log::Clear();
    return 0;
}
