// The pack check when a pack is opened: a catalogue whose counts are negative, do not match the
// level records or exceed what the progress files hold is refused with a clear reason (and reads
// as empty); a level whose hidden word the wheel cannot hold is not played.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "content/Utils.h"
#include "engine/core/Log.h"
#include "engine/storage/ResourcePack.h"
#include "engine/storage/Resources.h"

namespace fs = std::filesystem;

namespace {

class PackCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/velmora-packcheck-XXXXXX";
        // mkdtemp replaces the X's in place, so the pattern has to be a writable array, and dir
        // takes the name only after the call.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        engine::Log::Clear();
    }
    void TearDown() override {
        // The pack in use is shared by the whole program, so it is changed before the folder
        // holding it is deleted.
        engine::Resources::SetPackFile("");
        fs::remove_all(dir);
    }

    // Writes a pack of the catalogue (counts per subworld, per world) and records Level_0 ..
    // Level_(n-1) of each subworld for the given record counts, and makes it the pack in use.
    void UsePack(const std::vector<std::vector<int32_t>>& counts,
                 const std::vector<std::vector<int32_t>>& records,
                 const std::string& words = "in|the|beginning") {
        const std::string file = (dir / "test.pack").string();
        {
            engine::ResourcePack::Writer writer(file);
            ASSERT_TRUE(writer.Ok());
            LevelCounter catalogue;
            for (const auto& world : counts) catalogue.worlds.push_back({world});
            ASSERT_TRUE(writer.Put(LevelCounter::PATH, LevelCounter::TYPE,
                                   nlohmann::json(catalogue).dump()));
            GameLevel level;
            level.firstVerse = "Gen 1:1 In the beginning";
            level.regularWordsString = words;
            for (size_t w = 0; w < records.size(); ++w) {
                for (size_t s = 0; s < records[w].size(); ++s) {
                    for (int32_t l = 0; l < records[w][s]; ++l) {
                        ASSERT_TRUE(writer.Put(Zenivo::Utils::LevelPath(static_cast<int32_t>(w),
                                                                        static_cast<int32_t>(s), l),
                                               GameLevel::TYPE, nlohmann::json(level).dump()));
                    }
                }
            }
            ASSERT_TRUE(writer.Commit());
        }
        engine::Resources::SetPackFile(file);
        packFile = file;
    }
    std::string packFile;

    fs::path dir;
};

TEST_F(PackCheckTest, CataloguesThatCannotBeTrustedAreRefused) {
    struct Case {
        const char* name;
        std::vector<std::vector<int32_t>> counts;
        std::vector<std::vector<int32_t>> records;
        const char* reason;  // empty: accepted
    };
    const std::vector<Case> cases = {
        {"matching", {{2}, {1, 3}}, {{2}, {1, 3}}, ""},
        {"empty subworld", {{0, 1}}, {{0, 1}}, ""},
        {"huge count", {{2147483647}}, {{2}}, "counts 2147483647 levels in world 0, subworld 0"},
        {"negative count", {{2}, {-1}}, {{2}, {0}}, "counts -1 levels in world 1"},
        {"fewer records", {{3}}, {{2}}, "another number of level records"},
        {"more records", {{1}}, {{2}}, "another number of level records"},
        {"too many worlds", std::vector<std::vector<int32_t>>(68, {1}),
         std::vector<std::vector<int32_t>>(68, {1}), "68 worlds"},
        {"too many subworlds", {std::vector<int32_t>(1192, 0)}, {{}}, "1192 subworlds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UsePack(c.counts, c.records);
        auto problem = Zenivo::Utils::PackProblem();
        if (std::string(c.reason).empty()) {
            EXPECT_FALSE(problem.has_value()) << *problem;
            EXPECT_EQ(Zenivo::Utils::GetNumWorlds(), static_cast<int32_t>(c.counts.size()));
        } else {
            ASSERT_TRUE(problem.has_value());
            EXPECT_NE(problem->find("is refused"), std::string::npos) << *problem;
            EXPECT_NE(problem->find(c.reason), std::string::npos) << *problem;
            EXPECT_EQ(Zenivo::Utils::GetNumWorlds(), 0);
            EXPECT_EQ(Zenivo::Utils::GetTotalNumLevels(), 0);
        }
        // A window run checks the catalogue aside, with the digest: the same verdict comes from
        // the helper, and a refused pack then reads as one that cannot be opened.
        engine::Resources::SetContentCheck(&Zenivo::Utils::CatalogueCheck);
        engine::Resources::SetPackFile(packFile, true);
        EXPECT_TRUE(engine::Resources::ContentCheckedAside());
        EXPECT_FALSE(Zenivo::Utils::PackProblem().has_value());
        auto aside = engine::Resources::TakeCheck();
        EXPECT_EQ(aside.has_value(), problem.has_value());
        if (aside && problem) {
            EXPECT_EQ(*aside, *problem);
        }
        auto after = Zenivo::Utils::PackProblem();
        EXPECT_EQ(after.has_value(), problem.has_value());
        if (after) {
            EXPECT_NE(after->find("cannot be opened"), std::string::npos) << *after;
        }
        engine::Resources::SetContentCheck({});
        engine::Resources::SetPackFile(packFile);
    }
    engine::Resources::SetPackFile((dir / "missing.pack").string());
    auto missing = Zenivo::Utils::PackProblem();
    ASSERT_TRUE(missing.has_value());
    EXPECT_NE(missing->find("cannot be opened"), std::string::npos) << *missing;
}

TEST_F(PackCheckTest, ALevelWithAWordTheWheelCannotHoldIsNotPlayed) {
    // The lists break the limit of 2 to 7 letters with 5000, 8 and 1 letters. In the last two the
    // other word fits, so one bad word is enough to reject the level.
    for (const std::string& words :
         {std::string(5000, 'a'), std::string("in|abcdefgh"), std::string("a|the")}) {
        UsePack({{1}}, {{1}}, words);
        // The counts match, so the pack itself is accepted; the words are judged only when the
        // level is loaded.
        EXPECT_FALSE(Zenivo::Utils::PackProblem().has_value());
        EXPECT_FALSE(Zenivo::Utils::Load(0, 0, 0).has_value()) << words.substr(0, 20);
        EXPECT_TRUE(engine::Log::Contains("the wheel holds 2 to 7"));
    }
    // Both ends of the range are allowed: "in" has 2 letters and "letters" has 7.
    UsePack({{1}}, {{1}}, "in|seven|letters");
    EXPECT_TRUE(Zenivo::Utils::Load(0, 0, 0).has_value());
}

}  // namespace
