// The writer lock of a data folder: one process at a time holds it; another is told it is busy,
// and gets it once the holder has gone.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/storage/FolderLock.h"

namespace fs = std::filesystem;
using engine::FolderLock;

namespace {

// What Acquire answers in a separate process (which first lets go of the descriptor fork gave
// it: that one shares the parent's lock, as a started program's would not).
FolderLock::Result AcquireInChild(const fs::path& folder) {
    pid_t child = fork();
    if (child == 0) {
        FolderLock::Release();
        _exit(static_cast<int>(FolderLock::Acquire(folder)));
    }
    int status = 0;
    waitpid(child, &status, 0);
    return static_cast<FolderLock::Result>(WEXITSTATUS(status));
}

TEST(FolderLockTest, OneProcessHoldsTheLockAtATime) {
    char pattern[] = "/tmp/velmora-lock-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path dir = pattern;
    EXPECT_EQ(AcquireInChild(dir), FolderLock::Result::Held);  // free again once it exited
    ASSERT_EQ(FolderLock::Acquire(dir), FolderLock::Result::Held);
    EXPECT_TRUE(FolderLock::IsHeld());
    EXPECT_EQ(FolderLock::Acquire(dir), FolderLock::Result::Held);  // this process, again
    EXPECT_EQ(AcquireInChild(dir), FolderLock::Result::Busy);
    EXPECT_EQ(AcquireInChild(dir / ".." / dir.filename()), FolderLock::Result::Busy);
    FolderLock::Release();
    EXPECT_FALSE(FolderLock::IsHeld());
    EXPECT_EQ(AcquireInChild(dir), FolderLock::Result::Held);
    EXPECT_EQ(AcquireInChild(dir / "missing"), FolderLock::Result::Unavailable);
    fs::remove_all(dir);
}

// Whatever stands at the lock file's name, the lock fails closed: a link is replaced by a real
// lock file (its target untouched) and held, so a second process is refused; a folder, a FIFO or
// a dangling link into a missing folder never turns the lock off.
TEST(FolderLockTest, ALockFileThatIsNotARegularFileFailsClosed) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& lock, const fs::path& outside)> make;
        FolderLock::Result result;
    };
    const Case cases[] = {
        {"a link to a file",
         [](const fs::path& lock, const fs::path& outside) {
             std::ofstream(outside) << "keep";
             fs::create_symlink(outside, lock);
         },
         FolderLock::Result::Held},
        {"a dangling link",
         [](const fs::path& lock, const fs::path& outside) {
             fs::create_symlink(outside / "nowhere", lock);
         },
         FolderLock::Result::Held},
        {"a link to a folder",
         [](const fs::path& lock, const fs::path& outside) {
             fs::create_directory(outside);
             fs::create_directory_symlink(outside, lock);
         },
         FolderLock::Result::Held},
        {"a folder", [](const fs::path& lock, const fs::path&) { fs::create_directory(lock); },
         FolderLock::Result::Refused},
        {"a FIFO", [](const fs::path& lock, const fs::path&) { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); },
         FolderLock::Result::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char pattern[] = "/tmp/velmora-lock-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        const fs::path dir = pattern;
        const fs::path lock = dir / FolderLock::FILE_NAME;
        const fs::path outside = dir.string() + "-outside";
        c.make(lock, outside);
        EXPECT_EQ(AcquireInChild(dir), c.result);
        ASSERT_EQ(FolderLock::Acquire(dir), c.result);
        if (c.result == FolderLock::Result::Held) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock)));
            EXPECT_EQ(AcquireInChild(dir), FolderLock::Result::Busy);
            EXPECT_TRUE(FolderLock::Problem().empty());
        } else {
            EXPECT_FALSE(FolderLock::IsHeld());
            EXPECT_NE(FolderLock::Problem().find(lock.string()), std::string::npos);
        }
        if (fs::is_regular_file(outside)) {
            std::ifstream in(outside);
            std::string text;
            in >> text;
            EXPECT_EQ(text, "keep");
        }
        FolderLock::Release();
        fs::remove_all(dir);
        fs::remove_all(outside);
    }
}

}  // namespace
