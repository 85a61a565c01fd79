#include <cstdlib>
#include <string>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/render/Offscreen.h"
#include "menus/ScreenFader.h"
#include "progress/Prefs.h"
#include "scenes/Emblem.h"
#include "scenes/SceneList.h"
#include "scenes/ServicesSetup.h"
#include "scenes/Theme.h"
#include "services/DayAction.h"
#include "tests/ui/UiFixture.h"
#include "ui/IdleGlint.h"
#include "ui/Toast.h"

// Draws the title screen offscreen, alone and with a dialog over it, and checks the look where
// it matters: parchment page, ink play button, the dim overlay and the card above it. With
// VELMORA_SHOT_DIR set, the frames are also written there as PNGs to look at.
class HomeLookTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Audio::UseSilent();
        SceneList::RegisterAll();
        // Today's daily reward was given already, so no dialog covers the screen.
        Prefs::SetDayAction(ServicesSetup::DAILY_ACTION, DayAction::Today());
        ASSERT_TRUE(engine::Engine::LoadSceneNow("Home"));
        driver.StepSeconds(0.5f);
        ASSERT_TRUE(target.ok());
    }
    void Save(const std::string& name) {
        if (const char* shots = std::getenv("VELMORA_SHOT_DIR")) {
            EXPECT_TRUE(target.SavePng(std::string(shots) + "/" + name));
        }
    }
    static bool Near(engine::Color a, engine::Color b, float tol = 0.06f) {
        return std::abs(a.r - b.r) < tol && std::abs(a.g - b.g) < tol && std::abs(a.b - b.b) < tol;
    }
    engine::Color At(const char* object, engine::Vec2 offset = {}) {
        engine::GameObject* o = engine::GameObject::Find(object);
        EXPECT_NE(o, nullptr) << object;
        return o ? target.PixelAtWorld(o->position() + offset * 0.01f) : engine::Color{};
    }
    engine::Offscreen target;
};

TEST_F(HomeLookTest, TitleScreenAndADialogOverIt) {
    target.Draw();
    Save("home.png");
    // The page beside the subtitle (the canvas's middle height holds the buttons beside the
    // emblem).
    EXPECT_TRUE(Near(target.Pixel(60, 330), Theme::PARCHMENT));
    EXPECT_TRUE(Near(target.Pixel(4, 640), Theme::PARCHMENT_DEEP));
    EXPECT_TRUE(Near(At("PlayButton", {-150, 0}), Theme::INK));
    engine::Color pageBefore = target.Pixel(40, 330);

    DialogController::instance()->ShowYesNoDialog("Replay", "Do you want to replay the game ?",
                                                  nullptr, nullptr, DialogShow::STACK);
    driver.StepSeconds(0.5f);
    target.Draw();
    Save("home_dialog.png");
    // The page is dimmed around the card; the card shows its own face.
    engine::Color pageAfter = target.Pixel(40, 330);
    EXPECT_LT(pageAfter.r + pageAfter.g + pageAfter.b,
              (pageBefore.r + pageBefore.g + pageBefore.b) * 0.7f);
    auto* card = DialogController::instance()->current->gameObject()->FindChild("Card");
    EXPECT_TRUE(
        Near(target.PixelAtWorld(card->position() + engine::Vec2{-2.5f, 0.9f}), Theme::CARD));
}

TEST_F(HomeLookTest, ToastAndSwitchedOffToggles) {
    Tap(engine::GameObject::Find("MusicToggle"));
    Tap(engine::GameObject::Find("SoundToggle"));
    Toast::instance()->ShowMessage("Check your internet connection and try again", 1.5f);
    driver.StepSeconds(0.5f);
    target.Draw();
    Save("home_toast.png");
    engine::GameObject* bubble = Toast::instance()->backgroundTransform.Get();
    EXPECT_TRUE(
        Near(target.PixelAtWorld(bubble->position() + engine::Vec2{-bubble->size().x * 0.0048f, 0}),
             Theme::INK, 0.1f));
    EXPECT_FALSE(engine::GameObject::Find("MusicToggle")->FindChild("On")->activeSelf());
}

// Between screens the old screen takes a light veil of the page, then its last picture
// dissolves into the new screen. Drawn every frame, as a window draws.
TEST_F(HomeLookTest, BetweenScreensTheOldScreenDissolvesIntoTheNewOne) {
    ASSERT_NE(ScreenFader::instance(), nullptr);
    auto lightness = [](engine::Color c) { return c.r + c.g + c.b; };
    auto run = [this](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / driver.dt() + 0.5f); ++i) {
            driver.Step();
            target.Draw();
        }
    };
    target.Draw();
    engine::GameObject* play = engine::GameObject::Find("ContinueButton");
    const engine::Vec2 spot = play->position() + engine::Vec2{-1.5f, 0};
    const engine::Color ink = target.PixelAtWorld(spot);
    ScreenFader::instance()->GotoScene("SelectMode");
    run(ScreenFader::DURATION / 2);
    Save("fade_half.png");
    // Half way out, Continue's ink has paled a little toward the page.
    const float half = lightness(target.PixelAtWorld(spot));
    EXPECT_GT(half, lightness(ink) + 0.1f);
    EXPECT_LT(half, lightness(ink) + 3 * ScreenFader::VEIL);
    run(ScreenFader::DURATION / 2 + 2 * driver.dt());
    Save("fade_turn.png");
    // The new scene is there, but the old screen's picture, veiled, still covers it.
    ASSERT_NE(engine::GameObject::Find("ClassicButton"), nullptr);
    const engine::Color turn = target.PixelAtWorld(spot);
    EXPECT_GT(lightness(turn), lightness(ink) + 0.3f);
    EXPECT_LT(lightness(turn), lightness(ink) + 3 * ScreenFader::VEIL + 0.1f);
    run(ScreenFader::DURATION / 2 - 2 * driver.dt());
    Save("fade_cross.png");
    const engine::Color cross = target.PixelAtWorld(spot);
    run(ScreenFader::DURATION / 2 + 0.1f);
    Save("fade_done.png");
    EXPECT_FALSE(ScreenFader::instance()->IsDark());
    // Half way in, each pixel is half the old picture and half the new screen.
    const engine::Color after = target.PixelAtWorld(spot);
    EXPECT_GT(std::abs(lightness(after) - lightness(turn)), 0.3f) << "the spot shows another thing";
    EXPECT_NEAR(lightness(cross), (lightness(turn) + lightness(after)) / 2, 0.12f);
    // Nothing of the old screen or its veil is left.
    for (auto [x, y] : {std::pair{60, 640}, {360, 100}}) {
        EXPECT_TRUE(Near(target.Pixel(x, y), Theme::PARCHMENT)) << x << "," << y;
    }
}

// With nothing drawn before the fade (a screenshot), the blank page stands in for the old
// screen's picture, so the new screen comes up out of the page.
TEST_F(HomeLookTest, WithNoPictureOfTheOldScreenTheNewOneComesUpOutOfThePage) {
    ScreenFader::instance()->GotoScene("SelectMode");
    driver.StepSeconds(ScreenFader::DURATION + 0.05f);
    ASSERT_NE(engine::GameObject::Find("ClassicButton"), nullptr);
    target.Draw();
    for (auto [x, y] : {std::pair{360, 100}, {360, 640}, {100, 1000}, {700, 1260}}) {
        EXPECT_TRUE(Near(target.Pixel(x, y), Theme::PARCHMENT)) << x << "," << y;
    }
    driver.StepSeconds(ScreenFader::DURATION + 0.1f);
    EXPECT_FALSE(ScreenFader::instance()->IsDark());
}

// Now and then a glint runs over the top of the emblem's rim. It is drawn a few times a second,
// not every frame, and only the box around the rim's top is drawn again; between passes nothing
// asks for a frame, and no pass starts under a dialog.
TEST_F(HomeLookTest, TheEmblemGlintsNowAndThenRedrawingOnlyTheTopOfItsRim) {
    engine::GameObject* emblem = engine::GameObject::Find("Emblem");
    ASSERT_NE(emblem, nullptr);
    IdleGlint* glint = emblem->GetComponent<IdleGlint>();
    ASSERT_NE(glint, nullptr);
    target.Draw();
    ASSERT_TRUE(driver.StepUntil([glint] { return glint->Passing(); },
                                 static_cast<int>(IdleGlint::FIRST_DELAY / driver.dt()) + 5));
    driver.Step();
    EXPECT_GT(engine::Engine::NextWake(), 0) << "a pass is not drawn every frame";
    EXPECT_LE(engine::Engine::NextWake(), 1 / IdleGlint::STEPS_PER_SECOND + 0.001);
    driver.StepSeconds(IdleGlint::PASS_TIME / 2);
    target.Draw();
    Save("home_glint.png");
    // The emblem's box in output pixels (one per canvas pixel), and its upper half.
    const engine::Vec2 c = target.renderer().WorldToPixel(emblem->position());
    const float half = Emblem::SIZE / 2;
    auto inTop = [&](const SDL_Rect& r) {
        return r.w * r.h > 0 && r.x >= c.x - half - 30 && r.x + r.w <= c.x + half + 30 &&
               r.y >= c.y - half - 30 && r.y + r.h <= c.y;
    };
    EXPECT_TRUE(inTop(target.renderer().redrawn()));
    // The head is lit: the sparkle shows.
    engine::GameObject* sparkle = emblem->FindChild("Glint")->FindChild("Sparkle");
    ASSERT_NE(sparkle, nullptr);
    EXPECT_GT(sparkle->alpha(), 0.6f);
    ASSERT_TRUE(driver.StepUntil([glint] { return !glint->Passing(); }, 120));
    target.Draw();
    EXPECT_TRUE(inTop(target.renderer().redrawn())) << "the streak is cleared where it was";
    driver.Step(2);
    EXPECT_GT(engine::Engine::NextWake(), IdleGlint::PERIOD - 0.5);
    const int passes = glint->passes();
    driver.StepSeconds(IdleGlint::PERIOD + 0.1f);
    EXPECT_TRUE(glint->Passing());
    EXPECT_EQ(glint->passes(), passes + 1);

    ASSERT_TRUE(driver.StepUntil([glint] { return !glint->Passing(); }, 120));
    DialogController::instance()->ShowYesNoDialog("Replay", "Do you want to replay the game ?",
                                                  nullptr, nullptr, DialogShow::STACK);
    driver.StepSeconds(2 * (IdleGlint::PERIOD + IdleGlint::PASS_TIME));
    EXPECT_EQ(glint->passes(), passes + 1) << "no pass under a dialog";
}
