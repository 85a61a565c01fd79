#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/ui/FontLibrary.h"
#include "tests/support/EngineTest.h"

namespace {

// The top of a glyph above the baseline, in pixels.
int Top(TTF_Font* font, char c) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    EXPECT_EQ(TTF_GlyphMetrics(font, static_cast<Uint16>(c), &minx, &maxx, &miny, &maxy, &advance),
              0);
    return maxy;
}

class LiningFiguresTest : public EngineTest {};

// The derived serif sets every figure at the height of a capital, where the packaged one sets
// old-style figures at the height of a small letter ("1" reads as "ı").
TEST_F(LiningFiguresTest, TheDerivedSerifSetsFiguresAsTallAsCapitals) {
    std::filesystem::path folder = std::filesystem::path(VELMORA_BINARY_DIR) / "fonts";
    ASSERT_TRUE(std::filesystem::exists(folder / "VelmoraGaramond-Regular.otf"));
    engine::FontLibrary::AddFontFolder(folder.string());
    engine::FontLibrary::SetFamilies(engine::FontFace::Serif, {"Velmora Garamond", "EB Garamond"});
    for (bool bold : {false, true}) {
        std::string path = engine::FontLibrary::FilePath(engine::FontFace::Serif, bold);
        EXPECT_NE(path.find("VelmoraGaramond"), std::string::npos) << path;
        TTF_Font* font = engine::FontLibrary::Font(engine::FontFace::Serif, bold, 100);
        ASSERT_NE(font, nullptr);
        int cap = Top(font, 'H'), small = Top(font, 'x');
        for (char digit : std::string("0123456789")) {
            EXPECT_GT(Top(font, digit), (cap + small) / 2)
                << "figure " << digit << " bold " << bold;
        }
    }
    engine::FontLibrary::SetFamilies(engine::FontFace::Serif, {"EB Garamond"});
    TTF_Font* oldStyle = engine::FontLibrary::Font(engine::FontFace::Serif, false, 100);
    ASSERT_NE(oldStyle, nullptr);
    EXPECT_LT(Top(oldStyle, '1'), (Top(oldStyle, 'H') + Top(oldStyle, 'x')) / 2);
}

// The derived small capitals set each small letter as a capital of small-letter height or a
// little more, capitals as capitals, and figures lining.
TEST_F(LiningFiguresTest, TheDerivedSmallCapsSetSmallLettersAsSmallCapitals) {
    std::filesystem::path folder = std::filesystem::path(VELMORA_BINARY_DIR) / "fonts";
    ASSERT_TRUE(std::filesystem::exists(folder / "VelmoraSmallCaps-Regular.otf"));
    engine::FontLibrary::AddFontFolder(folder.string());
    engine::FontLibrary::SetFamilies(engine::FontFace::SmallCaps, {"Velmora Small Caps"});
    engine::FontLibrary::SetFamilies(engine::FontFace::Serif, {"Velmora Garamond"});
    EXPECT_NE(engine::FontLibrary::FilePath(engine::FontFace::SmallCaps, false).find(
                  "VelmoraSmallCaps"),
              std::string::npos);
    TTF_Font* caps = engine::FontLibrary::Font(engine::FontFace::SmallCaps, false, 100);
    TTF_Font* serif = engine::FontLibrary::Font(engine::FontFace::Serif, false, 100);
    ASSERT_NE(caps, nullptr);
    ASSERT_NE(serif, nullptr);
    const int capital = Top(serif, 'H'), small = Top(serif, 'x');
    EXPECT_EQ(Top(caps, 'H'), capital);
    // "h" and "d" rise to the ascender in the serif; "o" and "n" stay at the small letters'
    // height. As small capitals all four stand alike, between the two heights.
    const int scHeight = Top(caps, 'o');
    EXPECT_GT(scHeight, small);
    EXPECT_LT(scHeight, capital);
    for (char c : std::string("hdnj")) EXPECT_NEAR(Top(caps, c), scHeight, 3) << c;
    EXPECT_GT(Top(serif, 'h'), capital - 5);
    for (char digit : std::string("0123456789")) {
        EXPECT_GT(Top(caps, digit), (capital + small) / 2) << "figure " << digit;
    }
    engine::FontLibrary::SetFamilies(engine::FontFace::SmallCaps, {"EB Garamond"});
    engine::FontLibrary::SetFamilies(engine::FontFace::Serif, {"EB Garamond"});
}

}  // namespace
