#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// Runs another program by its argument list, never through a shell, so no text passed in can
// change what runs. Used for the few system tools the platform layer drives (systemctl).
class ProcessRunner {
  public:
    // Runs argv[0] (an absolute path) with the rest as its arguments and waits for it; true when
    // it exited with 0. Its standard output and error go to *output when given.
    static bool Run(const std::vector<std::string>& argv, std::string* output);
    // The absolute path of a program found on PATH, or nothing.
    static std::optional<std::string> Find(const std::string& program);
};

}  // namespace platform
