/*
 * Builds a small scene with the compliment pictures and plays them by stepping the engine's clock.
 * A request made while a picture is playing is dropped, so the tests that show several wait for
 * IsAvailable2Show before the next one. What is on show is read from the word under the renderer
 * object, and the last test draws offscreen and checks a pixel.
 */
#include <cstdlib>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/Text.h"
#include "scenes/ComplimentPictures.h"
#include "tests/ui/UiFixture.h"
#include "ui/Compliment.h"

class ComplimentTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        LoadScene("Play", [] {
            engine::GameObject* canvas = UiFactory::MakeCanvas();
            UiFactory::Background(canvas);
            ComplimentPictures::Make(canvas, {0, 200});
        });
        compliment = engine::GameObject::Find("Compliment")->GetComponent<Compliment>();
    }
    // The word of the picture on show ("" when none).
    std::string Word() const {
        // The picture is looked up afresh on each call, since it changes with each compliment
        // shown.
        engine::GameObject* pic = compliment->sRenderer->FindChild("Picture/Word");
        return pic ? pic->GetComponent<engine::Text>()->text : "";
    }
    Compliment* compliment = nullptr;
};

TEST_F(ComplimentTest, ShowsThePictureAndDropsRequestsWhilePlaying) {
    ASSERT_EQ(compliment->sprites.size(), 7u);
    EXPECT_TRUE(compliment->IsAvailable2Show());
    compliment->Show(Compliment::Type::Excellent);
    EXPECT_FALSE(compliment->IsAvailable2Show());
    compliment->Show(Compliment::Type::Great);  // same frame: dropped
    driver.StepSeconds(0.5f);
    compliment->Show(Compliment::Type::Great);  // still playing: dropped
    driver.Step();
    EXPECT_EQ(Word(), "Excellent!");
    // One child means that the dropped requests added no picture beside the first.
    EXPECT_EQ(compliment->sRenderer->childCount(), 1);
    driver.StepSeconds(1.0f);
    EXPECT_TRUE(compliment->IsAvailable2Show());
    EXPECT_FLOAT_EQ(compliment->gameObject()->alpha(), 0);
    compliment->Show(Compliment::Type::Great);
    driver.Step();
    EXPECT_EQ(Word(), "Great!");
}

TEST_F(ComplimentTest, RandomPicksAmongAllSeven) {
    // A fixed seed makes the 40 draws the same in each run, so whether all seven turn up does not
    // vary.
    engine::Random::Seed(11);
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        compliment->ShowRandom();
        driver.Step();
        seen.insert(Word());
        driver.StepUntil([this] { return compliment->IsAvailable2Show(); }, 200);
    }
    EXPECT_EQ(seen.size(), 7u);
}

TEST_F(ComplimentTest, PicturesDrawn) {
    // Each picture is drawn (ink ribbon under its word); with VELMORA_SHOT_DIR set they are saved.
    engine::Offscreen target;
    ASSERT_TRUE(target.ok());
    for (int i = 0; i < 7; ++i) {
        driver.StepUntil([this] { return compliment->IsAvailable2Show(); }, 200);
        // The index is cast straight to the type, so the seven types must keep the values 0 to 6.
        compliment->Show(static_cast<Compliment::Type>(i));
        driver.StepSeconds(0.5f);
        target.Draw();
        engine::Color ribbon =
            target.PixelAtWorld(compliment->gameObject()->position() + engine::Vec2{-1.95f, 0});
        // The three channels are summed, so only a dark pixel passes: 0.2 each gives 0.6, while
        // 0.5 each gives 1.5 and fails.
        EXPECT_LT(ribbon.r + ribbon.g + ribbon.b, 0.8f) << i;
        if (const char* shots = std::getenv("VELMORA_SHOT_DIR")) {
            target.SavePng(std::string(shots) + "/compliment_" + std::to_string(i) + ".png");
        }
    }
}
