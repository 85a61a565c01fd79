#pragma once

#include <string>

namespace platform {

// Sets up the platform's stand-in services from the command line before the first scene loads,
// and stops them when the program ends.
class Services {
  public:
    // What the command line asks of the services.
    struct Options {
        // Start with no network.
        bool offline = false;
        // Sender of the push message the game was opened from ("" for none).
        std::string pushOpened;
        // Sender of a push message delivered while the game runs ("" for none).
        std::string push;
        // True when the game runs in a window: links go to the desktop.
        bool window = false;
    };

    // Seconds after someone listens before the --push message arrives.
    static constexpr double PUSH_DELAY = 3.0;

    // Applies the options (main thread, before the first scene).
    static void Configure(const Options& options);
    // Stops the service threads and drops pending answers (program end, tests).
    static void Shutdown();
};

}  // namespace platform
