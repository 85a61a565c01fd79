/*
 * Starts a program directly with posix_spawn, gathers its output through a pipe and waits for it
 * to end; where that is not offered, Run reports failure with a reason. Find supplies the absolute
 * path that Run insists on. Run blocks its caller until the output is closed and the program has
 * exited.
 */
#include "platform/reminder/ProcessRunner.h"

#include <cstdlib>
#include <filesystem>

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;
#endif

namespace platform {

bool ProcessRunner::Run(const std::vector<std::string>& argv, std::string* output) {
#if defined(__unix__) && !defined(__EMSCRIPTEN__)
    if (argv.empty() || argv[0].empty() || argv[0][0] != '/') {
        if (output) *output = "not an absolute program path";
        return false;
    }
    // The pointers borrow the strings of argv, which outlive the spawn call; the closing null
    // marks the end of the list.
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        if (output) *output = std::strerror(errno);
        return false;
    }
    // These steps run in the child in the order they are added: the pipe's write end must be
    // copied to standard output and error before it is closed. Input comes from /dev/null, so a
    // program that reads gets end of file instead of waiting.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", 0, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end, or read would never see end of file and the loop
    // below would hang.
    close(pipeFds[1]);
    std::string text;
    if (spawned == 0) {
        char buffer[512];
        for (;;) {
            const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
            if (n > 0) {
                // Past the limit the output is still read but thrown away, so the child cannot
                // block on a full pipe. The check comes before the append, so at most 16383 + 512
                // bytes are kept.
                if (text.size() < 16384) text.append(buffer, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                break;
            }
        }
    }
    close(pipeFds[0]);
    // posix_spawn returns its error number instead of setting errno.
    if (spawned != 0) {
        if (output) *output = argv[0] + ": " + std::strerror(spawned);
        return false;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (output) *output = text;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
#else
    (void)argv;
    if (output) *output = "programs cannot be run here";
    return false;
#endif
}

std::optional<std::string> ProcessRunner::Find(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    // For "/usr/bin::/bin" the loop takes "/usr/bin", skips the empty entry, takes "/bin", and
    // ends with start at 15, past the size of 14.
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        const std::string dir = dirs.substr(start, end - start);
        start = end + 1;
        if (dir.empty() || dir[0] != '/') continue;
        const std::filesystem::path candidate = std::filesystem::path(dir) / program;
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) {
#if defined(__unix__) && !defined(__EMSCRIPTEN__)
            // A file that may not be executed does not end the search; a later folder can still
            // supply the program.
            if (access(candidate.c_str(), X_OK) != 0) continue;
#endif
            return candidate.string();
        }
    }
    return std::nullopt;
}

}  // namespace platform
