// Runs the built `velmora` program as a player or a script would and checks what it answers.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/storage/FolderLock.h"
#include "engine/storage/ResourcePack.h"
#include "tests/support/FixturePack.h"

namespace {
// The exit code of one run and everything it printed. The code stays -1 when the pipe could not be
// opened or there was no normal exit, and no real exit code equals that.
struct Result {
    int code;
    std::string out;
};

// Runs velmora with the arguments; a prefix (such as a time limit) goes before the program.
Result RunVelmora(const std::string& args, const std::string& prefix = "") {
    std::string cmd = prefix + std::string(VELMORA_BINARY_DIR) + "/velmora " + args + " 2>&1";
    Result r{-1, ""};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}
}  // namespace

TEST(VelmoraProgramTest, HelpPrintsTheCommandLine) {
    auto r = RunVelmora("--help");
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("--headless"), std::string::npos);
    EXPECT_NE(r.out.find("--screenshot"), std::string::npos);
    EXPECT_NE(r.out.find("--data-dir"), std::string::npos);
}

TEST(VelmoraProgramTest, UnknownFlagOrBadValueExitsWithUsage) {
    // Exit code 2 stands for a command line that was refused, while the tests below expect 1 when
    // the command line is good but the run cannot go ahead. Some rows carry further valid options,
    // so that the bad value is the only reason to refuse them.
    for (const char* args : {"--nope", "--frames x", "--mode arcade", "--level 1",
                             "--book Nowhere --bot 1", "--bot 2147483648", "--frames 4294967296",
                             "--level 4294967297:0:0 --scene MainEx --bot 1", "--offline=yes"}) {
        auto r = RunVelmora(args);
        EXPECT_EQ(r.code, 2) << args;
        EXPECT_NE(r.out.find("usage:"), std::string::npos) << args;
    }
}

TEST(VelmoraProgramTest, EveryProgramAnswersHelpWithZeroAndTakesTheAttachedForm) {
    // Only the exit status counts here, so the output is thrown away and no reading loop is
    // needed.
    for (const char* program : {"velmora", "velmora-levels", "velmora-prefs"}) {
        const std::string cmd = std::string(VELMORA_BINARY_DIR) + "/" + program + " --help";
        FILE* p = popen((cmd + " >/dev/null 2>&1").c_str(), "r");
        ASSERT_NE(p, nullptr);
        const int status = pclose(p);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << program;
    }
    // mkdtemp writes the chosen name over the six X characters, so the pattern must be a writable
    // array, and it is copied to dir only after the call.
    char pattern[] = "/tmp/velmora-attached-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    // Checked before the run, so that a pack that could not be prepared is reported as such and
    // not as a failed program.
    ASSERT_TRUE(FixturePack::Sample().Ok());
    auto r = RunVelmora("--headless --frames=3 --offline --data-dir=" + dir +
                        " --pack=" + FixturePack::Sample().File());
    EXPECT_EQ(r.code, 0) << r.out;
    // Files in the folder show that the value attached to --data-dir was taken as the path.
    EXPECT_FALSE(std::filesystem::is_empty(dir));
    // The attached form is also tried on the prefs program, on the folder that the finished run
    // has just filled.
    const std::string prefs = std::string(VELMORA_BINARY_DIR) + "/velmora-prefs --data-dir=" + dir +
                              " set coins 41 >/dev/null 2>&1";
    FILE* p = popen(prefs.c_str(), "r");
    ASSERT_NE(p, nullptr);
    const int status = pclose(p);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::filesystem::remove_all(dir);
}

// A window run with no display, or with one that cannot be reached, exits 1 at once naming it,
// with no line of a library that was only probed; a data folder that cannot be made is named
// with its reason and the way out.
TEST(VelmoraProgramTest, AStartThatCannotGoOnSaysWhyAndExitsOneAtOnce) {
    char pattern[] = "/tmp/velmora-nodisplay-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const std::string notAFolder = dir + "/home";
    std::fclose(std::fopen(notAFolder.c_str(), "w"));
    ASSERT_TRUE(FixturePack::Sample().Ok()) << FixturePack::Sample().Error();
    const std::string velmora = std::string(VELMORA_BINARY_DIR) + "/velmora --pack " +
                                FixturePack::Sample().File();
    struct Case {
        std::string command;
        std::string says;
    };
    // No frame limit: before, a run with no display went on unseen until killed (timeout
    // answers 124).
    const std::string window = "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR ";
    for (const Case& k : std::vector<Case>{
             {window + "-u DISPLAY timeout 20 " + velmora + " --data-dir " + dir,
              "no display to open a window on"},
             {window + "DISPLAY=:1999 timeout 20 " + velmora + " --data-dir " + dir,
              "cannot connect to display :1999"},
             {"env -u XDG_DATA_HOME HOME=" + notAFolder + " " + velmora + " --headless --frames 1",
              "The data folder " + notAFolder + "/.local/share/Velmora/Velmora/ cannot be used (" +
                  notAFolder + " is not a folder); use --data-dir DIR"}}) {
        Result out{-1, ""};
        FILE* p = popen((k.command + " 2>&1").c_str(), "r");
        ASSERT_NE(p, nullptr);
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.out.append(buf, n);
        const int status = pclose(p);
        out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        EXPECT_EQ(out.code, 1) << k.command << "\n" << out.out;
        EXPECT_NE(out.out.find(k.says), std::string::npos) << k.command << "\n" << out.out;
        EXPECT_EQ(out.out.find("XDG_RUNTIME_DIR"), std::string::npos) << out.out;
    }
    std::filesystem::remove_all(dir);
}

TEST(VelmoraProgramTest, VersionAnswers) {
    auto r = RunVelmora("--version");
    EXPECT_EQ(r.code, 0);
    // With a start position of 0, rfind can match only at the very beginning, so this is a test
    // for the prefix.
    EXPECT_EQ(r.out.rfind("velmora ", 0), 0u);
}

// One writer per data folder: while the folder's lock is held (here by this test, as a running
// game holds it), a headless run and a window start both exit 1 with the message; the window
// start also tries a message box (none can show under SDL's dummy video driver).
TEST(VelmoraProgramTest, ASecondGameOnOneDataFolderIsRefused) {
    char pattern[] = "/tmp/velmora-second-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    ASSERT_TRUE(FixturePack::Sample().Ok()) << FixturePack::Sample().Error();
    const std::string pack = " --pack " + FixturePack::Sample().File();
    // The lock must be held before the first run and until the loop is over; each child is then a
    // second process that finds the folder taken.
    ASSERT_EQ(engine::FolderLock::Acquire(dir), engine::FolderLock::Result::Held);
    for (const char* run : {"--headless --frames 1", "--frames 1"}) {
        // The child inherits this process's environment, so the variable is set just before the
        // run and removed right after it, and later runs do not see it.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto r = RunVelmora("--data-dir " + dir + pack + " " + run);
        unsetenv("SDL_VIDEODRIVER");
        EXPECT_EQ(r.code, 1) << run << "\n" << r.out;
        EXPECT_NE(r.out.find("Velmora is already running"), std::string::npos) << r.out;
    }
    // The refused runs gave up before creating a preference store in the folder.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir) / "prefs.sqlite"));
    engine::FolderLock::Release();
    // The same headless run succeeds once the lock is released, so the refusals above came from
    // the lock and not from the folder, the pack or the options.
    auto r = RunVelmora("--headless --frames 1 --data-dir " + dir + pack);
    EXPECT_EQ(r.code, 0) << r.out;
    std::filesystem::remove_all(dir);
}

TEST(VelmoraProgramTest, PrintsTheVerseOfTheDayOfADate) {
    ASSERT_TRUE(FixturePack::Sample().Ok()) << FixturePack::Sample().Error();
    const std::string pack = " --pack " + FixturePack::Sample().File();
    auto first = RunVelmora("--verse-of-the-day --date 2027-01-01" + pack);
    EXPECT_EQ(first.code, 0) << first.out;
    // The whole output is compared, one line with the reference and one with the text, so any
    // extra message on either stream would fail here.
    EXPECT_EQ(first.out, "Genesis 1:1\nIn the beginning God created the heaven and the earth.\n");
    // Without --date: today's, which is some verse of the list.
    auto today = RunVelmora("--verse-of-the-day" + pack);
    EXPECT_EQ(today.code, 0) << today.out;
    // Which verse comes out depends on the day of the test, so only the shape is checked: two
    // newlines, for the reference and the text.
    EXPECT_EQ(std::count(today.out.begin(), today.out.end(), '\n'), 2) << today.out;
    // 2027 is not a leap year, so its 29 February does not exist. The second row gives a date
    // without the command that uses it, and the third gives a word where a date belongs.
    for (const char* bad : {"--date 2027-02-29 --verse-of-the-day", "--date 2027-01-01",
                            "--verse-of-the-day --date tomorrow"}) {
        auto r = RunVelmora(std::string(bad) + pack);
        EXPECT_EQ(r.code, 2) << bad;
        EXPECT_NE(r.out.find("--date"), std::string::npos) << bad << ": " << r.out;
    }
    auto none = RunVelmora("--verse-of-the-day --pack /nonexistent/velmora.pack");
    // A pack that is not there is a failed run, hence 1 and not the 2 of a bad command line.
    EXPECT_EQ(none.code, 1) << none.out;
    EXPECT_NE(none.out.find("does not exist"), std::string::npos) << none.out;
}

// The sounds go to the folder asked for; one that cannot be written is named and the run fails.
TEST(VelmoraProgramTest, RenderSoundsWritesWavFilesOrSaysWhyNot) {
    const std::string dir = "/tmp/velmora-render-" + std::to_string(::getpid());
    auto r = RunVelmora("--render-sounds " + dir);
    EXPECT_EQ(r.code, 0) << r.out;
    for (const char* name : {"button_default.wav", "win.wav", "music_menu.wav", "music_off.wav"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(dir) / name)) << name;
    }
    std::filesystem::remove_all(dir);
    auto bad = RunVelmora("--render-sounds /dev/null/sounds");
    EXPECT_EQ(bad.code, 1) << bad.out;
    EXPECT_NE(bad.out.find("cannot write"), std::string::npos) << bad.out;
}

TEST(VelmoraProgramTest, NoPackAnywhereNamesThePlacesAndExitsOne) {
    // A copy of the program alone in a folder, with no system data folder holding a pack.
    std::string dir = "/tmp/velmora-nopack-" + std::to_string(::getpid());
    // The process id keeps test processes that run at once apart, and the removal clears what an
    // earlier process with the same id may have left.
    std::string setup = "rm -rf " + dir + " && mkdir -p " + dir + "/bin && cp " +
                        std::string(VELMORA_BINARY_DIR) + "/velmora " + dir + "/bin/";
    // The steps are joined with &&, so 0 means that the folder was made and the program copied
    // into it.
    ASSERT_EQ(std::system(setup.c_str()), 0);
    for (const char* args : {"--headless --frames 1", "--headless --bot 1", "--screenshot x.png"}) {
        // The shell changes into the folder first, so the relative x.png of the screenshot run
        // would land in the folder that is removed at the end.
        std::string cmd = "cd " + dir + " && XDG_DATA_DIRS=" + dir + "/none ./bin/velmora " + args +
                          " --data-dir " + dir + "/data 2>&1";
        Result r{-1, ""};
        FILE* p = popen(cmd.c_str(), "r");
        ASSERT_NE(p, nullptr);
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
        int status = pclose(p);
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        EXPECT_EQ(r.code, 1) << args;
        EXPECT_NE(r.out.find("No level pack"), std::string::npos) << r.out;
        // The program sits in the folder's bin, so the place searched beside it is share/velmora
        // in the same folder. The next line expects the place that comes from XDG_DATA_DIRS.
        EXPECT_NE(r.out.find(dir + "/share/velmora"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(dir + "/none/velmora"), std::string::npos) << r.out;
    }
    std::system(("rm -rf " + dir).c_str());
}

// A FIFO at the name of any file the game opens in its data folder never stalls the start: each
// run ends well inside the time limit; the lock's name refuses the folder with a message naming
// the file, every other name is set aside or skipped and play goes on.
TEST(VelmoraProgramTest, AFifoAtAnyFileOfTheDataFolderNeverBlocks) {
    ASSERT_TRUE(FixturePack::Sample().Ok()) << FixturePack::Sample().Error();
    const std::string names[] = {"velmora.log",      "analytics.jsonl",   "prefs.sqlite",
                                 "prefs.sqlite-journal", "randomChapter.txt", "randomBook.txt",
                                 "randomBible.txt",  "data.lock"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        char pattern[] = "/tmp/velmora-fifo-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        const std::string dir = pattern;
        ASSERT_EQ(mkfifo((dir + "/" + name).c_str(), 0600), 0);
        auto r = RunVelmora("--headless --bot 2 --mode bible --pack " +
                                FixturePack::Sample().File() + " --data-dir " + dir,
                            "timeout -s KILL 60 ");
        if (name == "data.lock") {
            EXPECT_EQ(r.code, 1) << r.out;
            EXPECT_NE(r.out.find(dir + "/data.lock is a FIFO"), std::string::npos) << r.out;
        } else {
            EXPECT_EQ(r.code, 0) << r.out;
            EXPECT_NE(r.out.find("bible "), std::string::npos) << r.out;
        }
        std::filesystem::remove_all(dir);
    }
}

// The play-screen bot stops after --words N words as a closed window would; the next run on the
// same folder takes the verse up, says so, and counts every word of it when it is finished.
TEST(VelmoraProgramTest, TheBotLeavesAVerseAfterSomeWordsAndTheNextRunTakesItUp) {
    ASSERT_TRUE(FixturePack::Sample().Ok()) << FixturePack::Sample().Error();
    const std::string dir = "/tmp/velmora-words-" + std::to_string(::getpid());
    // Progress left here by an earlier process with the same id would make the first run resume a
    // verse instead of starting it.
    std::system(("rm -rf " + dir).c_str());
    // The runs that play the verse share this level and this folder and differ only in --words, so
    // what one run leaves is what the next one finds.
    const std::string args = "--headless --offline --scene MainEx --level 1:0:0 --bot 1 --pack " +
                             FixturePack::Sample().File() + " --data-dir " + dir;
    auto first = RunVelmora(args + " --words 2");
    EXPECT_EQ(first.code, 0) << first.out;
    EXPECT_NE(first.out.find("Gen 1 : 1: left after 2 words found"), std::string::npos)
        << first.out;
    // The limit counts the words found in this run, not in the verse: 2 words are taken up, 1 more
    // is found, and the run leaves after 3.
    auto second = RunVelmora(args + " --words 1");
    EXPECT_EQ(second.code, 0) << second.out;
    EXPECT_NE(second.out.find("resumed 1:0:0 with 2 words found"), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("left after 3 words found"), std::string::npos) << second.out;
    // With no limit the bot plays to the end. The result line says 7 words, which is the 3 taken
    // up and the 4 found now.
    auto third = RunVelmora(args);
    EXPECT_EQ(third.code, 0) << third.out;
    const size_t resumed = third.out.find("resumed 1:0:0 with 3 words found");
    const size_t finished = third.out.find("Gen 1 : 1: 7 words found");
    EXPECT_NE(resumed, std::string::npos) << third.out;
    EXPECT_NE(finished, std::string::npos) << third.out;
    // The notice about resuming has to come before the result of the verse.
    EXPECT_LT(resumed, finished);
    // Finished: the next run starts the verse fresh.
    auto fourth = RunVelmora(args);
    EXPECT_EQ(fourth.out.find("resumed"), std::string::npos) << fourth.out;
    // All 7 words are found again, so the verse was really replayed and not passed over as done.
    EXPECT_NE(fourth.out.find("Gen 1 : 1: 7 words found"), std::string::npos) << fourth.out;
    // --words needs the play-screen bot.
    EXPECT_EQ(RunVelmora("--headless --bot 1 --words 2 --data-dir " + dir).code, 2);
    std::system(("rm -rf " + dir).c_str());
}

TEST(VelmoraProgramTest, AnOrdinaryOfflineRunPrintsNothingButItsResult) {
    std::string dir = "/tmp/velmora-quiet-" + std::to_string(::getpid());
    // No --pack is given, so this run needs a pack in one of the places the program searches by
    // itself.
    auto r = RunVelmora("--headless --bot 1 --offline --data-dir " + dir);
    EXPECT_EQ(r.code, 0);
    // The captured text includes standard error, so these checks cover both streams.
    EXPECT_EQ(r.out.find("info:"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("error:"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("classic Introduction"), std::string::npos) << r.out;
    // The log file in the data folder keeps the info lines for a bug report.
    FILE* log = std::fopen((dir + "/velmora.log").c_str(), "r");
    ASSERT_NE(log, nullptr);
    char line[512] = {0};
    // The first line is enough to show that info messages reach the file although none were
    // printed.
    ASSERT_NE(std::fgets(line, sizeof line, log), nullptr);
    std::fclose(log);
    EXPECT_NE(std::string(line).find("info: "), std::string::npos) << line;
    // The same kind of run prints info lines once --verbose is given, so the silence above is the
    // default and not a lack of messages.
    auto verbose = RunVelmora("--headless --frames 2 --verbose --offline --data-dir " + dir);
    EXPECT_NE(verbose.out.find("info: scene loaded"), std::string::npos) << verbose.out;
    std::system(("rm -rf " + dir).c_str());
}

// A pack whose catalogue counts levels it does not hold is refused before anything starts.
TEST(VelmoraProgramTest, APackWithBadCountsIsRefused) {
    char pattern[] = "/tmp/velmora-badpack-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    {
        // The writer lives in its own block, so it is gone before the program opens the same pack.
        engine::ResourcePack::Writer writer(dir + "/bad.pack");
        // The JSON is well formed and only the count is impossible, and the message checked below
        // must repeat that -4.
        ASSERT_TRUE(writer.Put("levels", "LevelCounter", R"({"worlds":[{"verseCounts":[-4]}]})"));
        ASSERT_TRUE(writer.Commit());
    }
    auto r = RunVelmora("--headless --frames 1 --pack " + dir + "/bad.pack --data-dir " + dir);
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("is refused: its catalogue counts -4 levels"), std::string::npos) << r.out;
    std::filesystem::remove_all(dir);
}

// A pack damaged after its build (three bits of one verse flipped) is refused as a missing one is,
// by a headless run and by a window start, which checks the records while its window opens
// (here none can: SDL's dummy video driver).
TEST(VelmoraProgramTest, ADamagedPackIsRefusedLikeAMissingOne) {
    ASSERT_TRUE(FixturePack::Sample().Ok()) << FixturePack::Sample().Error();
    char pattern[] = "/tmp/velmora-damagedpack-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    std::string bytes;
    {
        std::ifstream in(FixturePack::Sample().File(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const size_t at = bytes.find("In the beginning");
    ASSERT_NE(at, std::string::npos);
    bytes[at + 3] ^= 0x02;
    bytes[at + 4] ^= 0x08;
    bytes[at + 9] ^= 0x01;
    std::ofstream(dir + "/damaged.pack", std::ios::binary) << bytes;
    for (const char* run : {"--headless --frames 1", "--frames 1"}) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto r = RunVelmora(std::string(run) + " --pack " + dir + "/damaged.pack --data-dir " + dir);
        unsetenv("SDL_VIDEODRIVER");
        EXPECT_EQ(r.code, 1) << run << "\n" << r.out;
        EXPECT_NE(r.out.find("cannot be opened (missing or damaged); reinstall the game"),
                  std::string::npos)
            << run << "\n" << r.out;
    }
    std::filesystem::remove_all(dir);
}

TEST(VelmoraProgramTest, TheCardsOfReturnPlayArePictured) {
    for (const char* dialog : {"Calendar", "Milestones", "Milestone", "MyVerses"}) {
        std::string dir = "/tmp/velmora-card-" + std::to_string(::getpid()) + dialog;
        auto r = RunVelmora(std::string("--screenshot ") + dir + ".png --scene Home --dialog " +
                            dialog + " --offline --data-dir " + dir);
        EXPECT_EQ(r.code, 0) << dialog << r.out;
        EXPECT_TRUE(std::filesystem::exists(dir + ".png")) << dialog;
        std::system(("rm -rf " + dir + " " + dir + ".png").c_str());
    }
}

TEST(VelmoraProgramTest, TheFinishingCardsArePictured) {
    for (const char* dialog : {"ChapterComplete", "BookComplete", "BibleComplete"}) {
        std::string dir = "/tmp/velmora-finish-" + std::to_string(::getpid()) + dialog;
        auto r = RunVelmora(std::string("--screenshot ") + dir + ".png --scene PreviewVerse " +
                            "--dialog " + dialog + " --offline --data-dir " + dir);
        EXPECT_EQ(r.code, 0) << dialog << r.out;
        EXPECT_TRUE(std::filesystem::exists(dir + ".png")) << dialog;
        EXPECT_EQ(r.out.find("has no dialog"), std::string::npos) << r.out;
        std::system(("rm -rf " + dir + " " + dir + ".png").c_str());
    }
}

TEST(VelmoraProgramTest, AScreenshotOfTheDailyRewardShowsItAsTheGameOpensIt) {
    // On a fresh folder the reward opens as on a first launch, with its amount: nothing warns.
    for (const char* scene : {"Home", "MainEx"}) {
        // The scene is part of the name, so each pass has a folder of its own and MainEx also
        // starts fresh, without what the Home run saved. The picture goes beside the folder, so
        // both are removed.
        std::string dir = "/tmp/velmora-dialog-" + std::to_string(::getpid()) + scene;
        auto r = RunVelmora(std::string("--screenshot ") + dir + ".png --scene " + scene +
                            " --dialog DailyReward --offline --data-dir " + dir);
        EXPECT_EQ(r.code, 0) << scene << r.out;
        EXPECT_EQ(r.out.find("warning"), std::string::npos) << scene << r.out;
        std::system(("rm -rf " + dir + " " + dir + ".png").c_str());
    }
}
