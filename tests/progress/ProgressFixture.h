#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "content/LevelCounter.h"
#include "content/Utils.h"
#include "engine/storage/ResourcePack.h"
#include "engine/storage/Resources.h"
#include "puzzle/GameLevel.h"
#include "tests/progress/PrefsFixture.h"

// PrefsFixture plus a small level pack: world 0 (introduction) with one chapter of 2 levels;
// world 1 with 13 chapters (chapter 0 has 5 levels, the others 4); worlds 2 to 10 with one
// chapter of 1 level; world 11 with chapters of 1, 1 and 4 levels. Every level is one verse
// except (1, 0, 1), which holds two. So (1, 12, 3) and (11, 2, 3) both exist.
class ProgressFixture : public PrefsFixture {
  protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        std::vector<std::vector<int32_t>> counts = {{2}, {5}};
        for (int i = 1; i < 13; ++i) counts[1].push_back(4);
        for (int w = 2; w <= 10; ++w) counts.push_back({1});
        counts.push_back({1, 1, 4});
        BuildPack(counts);
    }
    void TearDown() override {
        engine::Resources::SetPackFile((dir / "none.pack").string());
        PrefsFixture::TearDown();
    }

    void BuildPack(const std::vector<std::vector<int32_t>>& counts) {
        LevelCounter catalogue;
        engine::ResourcePack::Writer writer((dir / "fixture.pack").string());
        for (size_t w = 0; w < counts.size(); ++w) {
            catalogue.worlds.push_back({counts[w]});
            for (size_t s = 0; s < counts[w].size(); ++s) {
                for (int32_t l = 0; l < counts[w][s]; ++l) {
                    GameLevel level;
                    level.firstVerse = "In the beginning";
                    if (w == 1 && s == 0 && l == 1) level.secondVerse = "And the earth";
                    writer.Put(Zenivo::Utils::LevelPath(static_cast<int32_t>(w),
                                                        static_cast<int32_t>(s), l),
                               GameLevel::TYPE, nlohmann::json(level).dump());
                }
            }
        }
        writer.Put(LevelCounter::PATH, LevelCounter::TYPE, nlohmann::json(catalogue).dump());
        ASSERT_TRUE(writer.Commit());
        engine::Resources::SetPackFile((dir / "fixture.pack").string());
    }

    std::string FileText(const std::string& name) {
        std::ifstream in(dir / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void WriteFile(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
};
