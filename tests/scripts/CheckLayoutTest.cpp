// The layout check (scripts/check-layout) run on small trees: clean ones pass, and each rule it
// enforces fails on a deliberate breach with a line naming the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The code stays -1 when the script could not be started or did not exit normally, which matches
// neither the 0 of a pass nor the 1 of a breach.
struct Result {
    int code = -1;
    std::string output;
};

// Gives each test a small source tree of its own in the temp folder. SetUp writes a tree that
// keeps the rules, Write adds or replaces single files in it, and Check runs the real script on
// the result and returns its exit code with all it printed.
class CheckLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep tests running side by side out of each other's
        // trees.
        root_ = fs::temp_directory_path() /
                ("velmora-layout-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same name may have left; a stray file there could
        // add a breach of its own.
        fs::remove_all(root_);
        // A tiny game: a scene table, a low class, a play class above it.
        Write("content/SceneNames.h",
              "#pragma once\nstruct SceneNames {\n"
              "    static constexpr const char* HOME = \"Home\";\n};\n");
        Write("content/Book.h", "#pragma once\nclass Book {};\n");
        Write("content/Book.cpp", "#include \"content/Book.h\"\n");
        // The include points down, from play/ to content/, which is the direction the rules allow.
        Write("play/Wheel.h", "#pragma once\n#include \"content/Book.h\"\nclass Wheel {};\n");
        // The scene's name stands in quotes inside a comment here, while the code goes through
        // SceneNames. As this tree has to pass, the check must not take a mention in a comment for
        // a breach.
        Write("play/Wheel.cpp",
              "#include \"play/Wheel.h\"\n#include \"content/SceneNames.h\"\n"
              "// Goes \"Home\" when done.\nconst char* where = SceneNames::HOME;\n");
        Write("engine/core/Engine.h", "#pragma once\nclass Engine {};\n");
    }
    void TearDown() override { fs::remove_all(root_); }

    // Makes the missing folders, then writes the file from empty, so a second call with the same
    // path replaces the text rather than adding to it. The temporary stream closes at the end of
    // its statement, so the text is on disk before Check starts the script.
    void Write(const std::string& rel, const std::string& text) {
        fs::path path = root_ / rel;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    Result Check() {
        // Error output is joined to standard output because popen reads only the latter; a Python
        // traceback then shows up in the failure message too.
        std::string command = std::string("python3 ") + VELMORA_SOURCE_DIR +
                              "/scripts/check-layout --root '" + root_.string() + "' 2>&1";
        Result result;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return result;
        // A line longer than 511 characters arrives in several pieces, which the appending joins
        // again. Reading to the end before pclose also keeps the script from blocking on a full
        // pipe.
        std::array<char, 512> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
        // pclose gives a wait status, not the exit code: on Linux an exit with 1 comes back as
        // 256, and WEXITSTATUS turns it into 1 again.
        int status = ::pclose(pipe);
        result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }

    fs::path root_;
};

TEST_F(CheckLayoutTest, ACleanTreePasses) {
    Result r = Check();
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("check-layout: ok"), std::string::npos) << r.output;
}

TEST_F(CheckLayoutTest, TheRepositoryPasses) {
    // No --root is passed, so the script checks its default tree and the one SetUp wrote plays no
    // part. The output is dropped; only the exit status counts.
    std::string command =
        std::string("python3 ") + VELMORA_SOURCE_DIR + "/scripts/check-layout >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST_F(CheckLayoutTest, EachBreachFailsWithALineNamingIt) {
    // One case: the files laid over the clean tree, and a piece of the line the script must print.
    // The piece may stop short of the line's end, as in the engine's include of content/Book.h,
    // which leaves out the layers in brackets.
    struct Breach {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
        const char* expected;
    };
    const Breach breaches[] = {
        {"a low folder includes a higher one",
         {{"content/Book.cpp", "#include \"content/Book.h\"\n#include \"play/Wheel.h\"\n"}},
         "content/Book.cpp: includes play/Wheel.h upwards (content/ is below play/)"},
        {"the engine includes the game",
         {{"engine/core/Engine.cpp",
           "#include \"engine/core/Engine.h\"\n"
           "#include \"content/Book.h\"\n"}},
         "engine/core/Engine.cpp: includes content/Book.h upwards"},
        {"two classes of a game folder include each other",
         {{"play/Pan.h", "#pragma once\nclass Pan {};\n"},
          {"play/Pan.cpp", "#include \"play/Pan.h\"\n#include \"play/Wheel.h\"\n"},
          {"play/Wheel.cpp", "#include \"play/Wheel.h\"\n#include \"play/Pan.h\"\n"}},
         "classes include each other: play/Pan <-> play/Wheel"},
        {"a folder outside the layer order",
         {{"extras/Thing.h", "#pragma once\nclass Thing {};\n"},
          {"play/Wheel.cpp", "#include \"play/Wheel.h\"\n#include \"extras/Thing.h\"\n"}},
         "play/Wheel.cpp: includes extras/Thing.h from extras/, a folder outside the layers"},
        {"a scene name spelled outside the table",
         {{"play/Wheel.cpp", "#include \"play/Wheel.h\"\nconst char* where = \"Home\";\n"}},
         "play/Wheel.cpp: spells the scene name \"Home\"; use SceneNames"},
        {"a component keeps its own current instance",
         {{"play/Wheel.h",
           "#pragma once\nclass Wheel {\n  public:\n"
           "    static inline Wheel* instance = nullptr;\n};\n"}},
         "play/Wheel.h: keeps its own current instance; derive from engine::Current"},
        {"the engine names the game",
         {{"engine/core/Engine.cpp",
           "#include \"engine/core/Engine.h\"\n"
           "const char* title = \"Velmora\";\n"}},
         "engine/core/Engine.cpp: names the game (\"Velmora\")"},
        {"an upward include written relative to the including file",
         {{"content/Book.cpp", "#include \"content/Book.h\"\n#include \"../play/Wheel.h\"\n"}},
         "content/Book.cpp: includes play/Wheel.h (as ../play/Wheel.h) upwards"},
        {"an upward include written in angle brackets",
         {{"content/Book.cpp", "#include \"content/Book.h\"\n#include <play/Wheel.h>\n"}},
         "content/Book.cpp: includes play/Wheel.h upwards (content/ is below play/)"},
        {"two classes include each other by their short same-folder names",
         {{"play/Pan.h", "#pragma once\nclass Pan {};\n"},
          {"play/Pan.cpp", "#include \"Pan.h\"\n#include \"Wheel.h\"\n"},
          {"play/Wheel.cpp", "#include \"Wheel.h\"\n#include \"Pan.h\"\n"}},
         "classes include each other: play/Pan <-> play/Wheel"},
        {"the engine's glue names the game inside an identifier",
         {{"engine/core/Engine.cpp",
           "#include \"engine/core/Engine.h\"\n"
           "extern \"C\" double velmora_frame_stats(int which);\n"}},
         "engine/core/Engine.cpp: names the game (velmora_frame_stats)"},
        {"the engine's glue names the game inside a string",
         {{"engine/core/Engine.cpp",
           "#include \"engine/core/Engine.h\"\n"
           "const char* key = \"velmoraFirstFrame\";\n"}},
         "engine/core/Engine.cpp: names the game (\"velmoraFirstFrame\")"},
        {"a header named after another class",
         {{"play/Wheel.h", "#pragma once\nclass Spinner {\n};\n"}},
         "play/Wheel.h: declares Spinner but is named Wheel"},
    };
    for (const Breach& breach : breaches) {
        // Every case starts from the clean tree again. Without this the play/Pan files of the
        // third case would still be there for the fourth, and one breach could hide behind
        // another. The framework's own SetUp and TearDown still pair up around the loop: the first
        // pass removes the tree made before the test, and the last tree is removed after it.
        TearDown();
        SetUp();
        // A path the clean tree already has is replaced whole, so each breach text must carry all
        // that its file still needs, such as its own header's include.
        for (const auto& [rel, text] : breach.files) Write(rel, text);
        Result r = Check();
        EXPECT_EQ(r.code, 1) << breach.what << "\n" << r.output;
        // The exit code alone would not do: Python also exits with 1 on an uncaught exception, so
        // the expected text shows that the right rule fired.
        EXPECT_NE(r.output.find(breach.expected), std::string::npos) << breach.what << "\n"
                                                                     << r.output;
    }
}

}  // namespace
