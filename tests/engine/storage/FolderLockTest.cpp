// The writer lock of a data folder: one process at a time holds it; another is told it is busy,
// and gets it once the holder has gone.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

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

}  // namespace
