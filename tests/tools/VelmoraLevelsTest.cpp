/*
 * Runs the built velmora-levels as a separate process and judges it by its exit status and printed
 * text. The fixture supplies a small sample text and word list, from which the tests build packs
 * under names of their own and then query them with stats, inspect, dump and define. The last test
 * turns to the whole Bible and compares the tool's dump with records made in this process by
 * LevelPackBuilder.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/FixtureDictionary.h"
#include "tests/support/FixturePack.h"
#include "tools/levels/LevelPackBuilder.h"

namespace {

// A status of -1 means that the command could not be started or did not exit normally; otherwise
// it is the tool's exit code.
struct Outcome {
    int status;
    std::string out;
};

// Runs the built velmora-levels with arguments (standard error folded into the output).
Outcome Levels(const std::string& arguments) {
    // The line is run by a shell, which is why callers put quotes around a reference with a space,
    // such as "Genesis 1:3".
    const std::string command =
        std::string(VELMORA_BINARY_DIR "/velmora-levels ") + arguments + " 2>&1";
    Outcome run{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    // Reads until the tool closes its end, so a long dump cannot block on a full pipe. Appending
    // by length keeps exactly the bytes that were read.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    const int status = pclose(pipe);
    // pclose returns an encoded wait status, not the exit code: on Linux an exit with 2 arrives as
    // 512.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class VelmoraLevelsTest : public testing::Test {
  protected:
    // Skipping or failing here keeps the test body from running.
    void SetUp() override {
        if (!std::filesystem::exists(VELMORA_BINARY_DIR "/velmora-levels")) {
            GTEST_SKIP() << "velmora-levels is not built";
        }
        ASSERT_TRUE(FixturePack::Sample().Ok()) << FixturePack::Sample().Error();
    }
    // Set during construction, so the sample is requested before SetUp has checked that it was
    // built.
    const std::string folder = FixturePack::Sample().Folder();
};

TEST_F(VelmoraLevelsTest, BuildsAndReports) {
    const std::string out = folder + "/cli.pack";
    Outcome built =
        Levels("build --kjv " + folder + "/kjv.txt --dict " + folder + "/dict.txt --out " + out);
    EXPECT_EQ(built.status, 0) << built.out;
    Outcome stats = Levels("stats " + out);
    EXPECT_EQ(stats.status, 0) << stats.out;
    // The three lines are matched as one block, newlines included, so 13 cannot pass as the start
    // of a longer number. All 67 worlds are counted although the sample fills only 13 levels.
    EXPECT_NE(stats.out.find("worlds: 67\nsubworlds: 42\nlevels: 13\n"), std::string::npos)
        << stats.out;
    Outcome inspect = Levels("inspect " + out + " Custom/World_1/SubWorld_0/Level_0");
    EXPECT_EQ(inspect.status, 0);
    EXPECT_NE(inspect.out.find("\"allLettersString\": \"intheegodcrav\""), std::string::npos)
        << inspect.out;
    Outcome dump = Levels("dump " + out);
    EXPECT_EQ(dump.status, 0);
    // The dump writes one line for each level, so the newlines must agree with the level count
    // from stats.
    EXPECT_EQ(std::count(dump.out.begin(), dump.out.end(), '\n'), 13);
}

TEST_F(VelmoraLevelsTest, BuildsMeaningsFromADictionaryAndDefinesWords) {
    FixtureDictionary dictionary;
    ASSERT_TRUE(dictionary.Ok());
    const std::string out = folder + "/meanings.pack";
    Outcome built = Levels("build --kjv " + folder + "/kjv.txt --dict " + folder +
                           "/dict.txt --out " + out + " --definitions " + dictionary.File());
    EXPECT_EQ(built.status, 0) << built.out;
    EXPECT_NE(built.out.find("meanings for 2 of "), std::string::npos) << built.out;  // day, light
    Outcome stats = Levels("stats " + out);
    // The leading newline ties the label to the start of a line, and the total after "of" is left
    // open because it depends on the word lists.
    EXPECT_NE(stats.out.find("\nmeanings: 2 of "), std::string::npos) << stats.out;
    // light and day are hidden words of the sample verses (7 letters at most).
    EXPECT_NE(stats.out.find("\nmeanings of the Bible word lists: 2 of "), std::string::npos)
        << stats.out;
    EXPECT_NE(stats.out.find("\nverses of the day: 9\n"), std::string::npos) << stats.out;
    Outcome light = Levels("define " + out + " Light");
    EXPECT_EQ(light.status, 0) << light.out;
    // The whole output is compared: the headword in lower case although "Light" was asked, then
    // the meaning on a line of its own.
    EXPECT_EQ(light.out,
              "light\nThat agent, force, or action in nature by the operation of which upon the "
              "organs of sight, objects are rendered visible or luminous.\n");
    Outcome none = Levels("define " + out + " zebra");
    // A word that is not found exits with 1, which a script can tell from the 2 of a wrong command
    // line.
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.out.find("no meaning of 'zebra'"), std::string::npos) << none.out;
    // A pack built without the dictionary says it has none.
    Outcome plain = Levels("stats " + FixturePack::Sample().File());
    EXPECT_NE(plain.out.find("\nmeanings: 0 of "), std::string::npos) << plain.out;
    EXPECT_EQ(Levels("define " + FixturePack::Sample().File() + " light").status, 1);
}

TEST_F(VelmoraLevelsTest, DefinesAWordInItsVerseFromTheOriginals) {
    if (!std::filesystem::exists("/usr/share/sword/mods.d")) {
        GTEST_SKIP() << "the SWORD modules are not installed (scripts/setup)";
    }
    FixtureDictionary dictionary;
    ASSERT_TRUE(dictionary.Ok());
    const std::string out = folder + "/originals.pack";
    Outcome built = Levels("build --kjv " + folder + "/kjv.txt --dict " + folder +
                           "/dict.txt --out " + out + " --definitions " + dictionary.File() +
                           " --originals /usr/share/sword");
    EXPECT_EQ(built.status, 0) << built.out;
    EXPECT_NE(built.out.find("velmora-levels: aligned "), std::string::npos) << built.out;
    Outcome light = Levels("define " + out + " light --in \"Genesis 1:3\"");
    EXPECT_EQ(light.status, 0) << light.out;
    // The newline before the label shows that the original comes after the English meaning and
    // does not replace it.
    EXPECT_NE(light.out.find("\noriginal: H216 "), std::string::npos) << light.out;
    // Without --in, as before; a word without a meaning but with an original is a name.
    EXPECT_EQ(Levels("define " + out + " light").out.find("original:"), std::string::npos);
    Outcome jesus = Levels("define " + out + " Jesus --in \"John 11:35\"");
    EXPECT_EQ(jesus.status, 0) << jesus.out;
    // With no meaning to print, the output starts with the original, labelled as a name.
    EXPECT_EQ(jesus.out.rfind("name: G2424 ", 0), 0u) << jesus.out;
    // A word the text writes in lower case is no name, though it has no English sense here.
    for (const char* asked : {"darkness --in \"Genesis 1:2\"", "darkness", "Darkness"}) {
        Outcome darkness = Levels("define " + out + " " + asked);
        EXPECT_EQ(darkness.status, 0) << asked << ": " << darkness.out;
        EXPECT_EQ(darkness.out.rfind("original: H2822 ", 0), 0u) << asked << ": " << darkness.out;
    }
    // A reference that cannot be met is an error, even though the same word without --in has an
    // answer.
    EXPECT_EQ(Levels("define " + out + " light --in \"Genesis 9:9\"").status, 1);
    EXPECT_EQ(Levels("define " + out + " light --in \"Nowhere 1:3\"").status, 1);
    Outcome stats = Levels("stats " + out);
    // Only the labels are checked, since the counts depend on the installed modules.
    for (const char* line : {"\noriginal words: ", "\na meaning or an original word: ",
                             "\nneither: ", "\naligned with the Strong's-numbered text: ",
                             "\nnames: "}) {
        EXPECT_NE(stats.out.find(line), std::string::npos) << line << stats.out;
    }
}

// A malformed command line exits with 2: no command, missing options or an unknown command. A
// well-formed command that cannot do its work exits with 1.
TEST_F(VelmoraLevelsTest, FailuresExitNonZero) {
    EXPECT_EQ(Levels("").status, 2);
    EXPECT_EQ(Levels("build --kjv x.txt").status, 2);
    EXPECT_EQ(Levels("frobnicate").status, 2);
    Outcome missing = Levels("build --kjv " + folder + "/none.txt --dict " + folder +
                             "/dict.txt --out " + folder + "/x.pack");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("none.txt: cannot open"), std::string::npos) << missing.out;
    // A failed build must not leave a file that could be taken for a pack.
    EXPECT_FALSE(std::filesystem::exists(folder + "/x.pack"));
    EXPECT_EQ(Levels("inspect " + FixturePack::Sample().File() + " nowhere").status, 1);
}

// The pack keeps only the verses of each level and derives the rest when a level is read: for
// the whole Bible, `dump` prints every level exactly as the whole record the level-building
// step made, field for field, as a pack of whole records printed it.
TEST(VelmoraLevelsWholeBible, DumpPrintsEveryLevelAsTheWholeRecord) {
    const std::string kjv = VELMORA_BINARY_DIR "/kjv.txt";
    if (!std::filesystem::exists(kjv)) GTEST_SKIP() << kjv << " is missing (run scripts/build)";
    if (!std::filesystem::exists(VELMORA_BINARY_DIR "/velmora-levels")) {
        GTEST_SKIP() << "velmora-levels is not built";
    }
    const std::string dict = "/usr/share/dict/american-english";
    // The process ID in the name keeps runs at the same time out of each other's folder.
    const auto dir =
        std::filesystem::temp_directory_path() / ("velmora-whole-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string pack = (dir / "whole.pack").string();
    const Outcome built = Levels("build --kjv " + kjv + " --dict " + dict + " --out " + pack);
    ASSERT_EQ(built.status, 0) << built.out;
    const Outcome dumped = Levels("dump " + pack);
    ASSERT_EQ(dumped.status, 0);

    // The whole records, as the level-building step makes them, one line each in path order.
    LevelPackBuilder builder;
    // The pack written here is not read; the build is run for the records it leaves in Levels().
    ASSERT_TRUE(builder.Build(kjv, dict, (dir / "again.pack").string())) << builder.Error();
    std::vector<std::pair<std::string, std::string>> expected;
    for (const LevelPackBuilder::Level& level : builder.Levels()) {
        // Prints compactly on one line, keeps non-ASCII text as it is and replaces invalid UTF-8,
        // where the default would throw.
        const std::string fields =
            nlohmann::json(level.record)
                .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        // The path is spliced in as text to come first: fields of {"a":1} become
        // {"path":"p","a":1}. Added as a member it would be sorted among the other keys.
        expected.emplace_back(
            level.path, "{\"path\":" + nlohmann::json(level.path).dump() + "," + fields.substr(1));
    }
    // Paths sort as text, so Level_10 comes before Level_2; the comparison by position below
    // relies on the dump having the same order.
    std::sort(expected.begin(), expected.end());
    std::istringstream lines(dumped.out);
    std::string line;
    size_t n = 0, differing = 0;
    for (; std::getline(lines, line); ++n) {
        // The counter goes up only for lines that differ, because it is the last condition tested.
        // All differences are counted, but only the first three are printed.
        if (n < expected.size() && line != expected[n].second && differing++ < 3) {
            ADD_FAILURE() << "level " << expected[n].first << " differs:\n"
                          << line << "\n"
                          << expected[n].second;
        }
    }
    // Lines beyond the expected ones are not compared above, so a surplus or a shortage shows up
    // here.
    EXPECT_EQ(n, expected.size());
    EXPECT_EQ(differing, 0u);
    // A fixed number catches levels lost on both sides at once, which the comparison alone would
    // not notice.
    EXPECT_EQ(n, 31003u);
    std::filesystem::remove_all(dir);
}

}  // namespace
