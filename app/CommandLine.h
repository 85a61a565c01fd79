#pragma once

#include <optional>
#include <string>
#include <vector>

// The command line of `velmora`: what the player or a test asked for. Parsing checks every flag
// and value; anything it does not know or cannot read makes the result invalid, with a message.
class CommandLine {
  public:
    // How the game runs.
    enum class Run { Window, Headless, Screenshot, Help, Version, VerseOfTheDay, RenderSounds };

    Run run = Run::Window;
    int frames = -1;  // frames to run (headless) or before the screenshot; -1 unset
    std::optional<unsigned long long> seed;
    std::string dataDir;           // "" for SDL's per-user preference path
    std::string pack;              // "" for the pack beside the executable
    std::string scene;             // "" for the first scene of the build
    std::string screenshot;        // PNG path
    std::string renderSounds;      // folder the sounds are rendered into
    std::string dialog;            // dialog kind opened over the scene before the picture
    int bot = 0;                   // verses for the bot to play (0: no bot)
    int words = 0;                 // words the play-screen bot finds before it quits (0: all)
    std::string mode = "classic";  // classic, chapter, book or bible
    std::string level;             // W:S:L
    std::string book;              // book for the bot's chapter and book modes
    bool offline = false;
    bool verbose = false;    // info lines on the terminal too, not only warnings and errors
    std::string push;        // sender of a push message delivered while running
    std::string pushOpened;  // sender of a push message the game was opened from
    std::string date;        // YYYY-MM-DD for --verse-of-the-day ("" for today)
    int width = 0;           // --size: pixels wide (0: the run's default)
    int height = 0;          // --size: pixels high (0: the run's default)
    bool valid = true;
    std::string error;

    // The smallest and largest side --size takes.
    static constexpr long long MIN_SIZE = 100;
    static constexpr long long MAX_SIZE = 8192;

    // Parses argv (argv[0] is the program).
    static CommandLine Parse(const std::vector<std::string>& args);
    // The usage text.
    static std::string Usage();
};
