/*
 * Opens two text-heavy dialogs over the Home scene and measures their labels against their boxes,
 * drawing a frame of each on the way. SetUp prepares the dictionary, the verse pack, silent audio
 * and the scene list before Home loads, since the scene starts from that state. Each test then
 * opens its dialog, steps past the opening, draws, and hands the labels to ExpectFits.
 */
#include <cstdlib>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/Text.h"
#include "menus/StatisticsDialog.h"
#include "progress/Prefs.h"
#include "scenes/SceneList.h"
#include "scenes/ServicesSetup.h"
#include "services/DayAction.h"
#include "tests/support/FixtureDictionary.h"
#include "tests/support/FixturePack.h"
#include "tests/ui/UiFixture.h"
#include "ui/DialogController.h"
#include "ui/MeaningDialog.h"

// Draws the statistics screen and a meaning card over the title screen and checks that their
// texts fit their boxes. With VELMORA_SHOT_DIR set, the frames are written there as PNGs.
class ReadingLookTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        ASSERT_TRUE(dictionary.Ok());
        ASSERT_TRUE(pack.Ok()) << pack.Error();
        pack.Use();
        engine::Audio::UseSilent();
        SceneList::RegisterAll();
        // Recorded before Home loads, so the scene starts with the daily action already dated
        // today.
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
    // The ASSERT returns from this helper only: a null label is recorded as a failure and the
    // calling test goes on to its next label.
    static void ExpectFits(const engine::Text* label) {
        ASSERT_NE(label, nullptr);
        EXPECT_LE(label->PreferredHeight(), label->gameObject()->size().y + 1)
            << label->gameObject()->name() << ": " << label->text;
        // A wrapped label breaks its lines to the box, so too much text shows as height; only an
        // unwrapped one can run out sideways. Both checks allow one pixel for rounding.
        if (!label->wrap) {
            EXPECT_LE(label->PreferredWidth(), label->gameObject()->size().x + 1)
                << label->gameObject()->name();
        }
    }
    // Declared before the pack, whose initializer calls dictionary.File(); members are built in
    // declaration order, so swapping the two would read an unbuilt object.
    FixtureDictionary dictionary;
    FixturePack pack{FixturePack::SampleVerses(), FixturePack::SampleDictionary(),
                     dictionary.File()};
    engine::Offscreen target;
};

TEST_F(ReadingLookTest, TheStatisticsScreen) {
    // Set before the dialog opens, so that long numbers are in the values column when its width is
    // measured.
    Prefs::statsWordsFound = 12345;
    Prefs::statsCoinsEarned = 1000000;
    auto* screen = StatisticsDialog::Open();
    ASSERT_NE(screen, nullptr);
    driver.StepSeconds(0.6f);
    target.Draw();
    Save("statistics.png");
    ExpectFits(screen->namesText.Get());
    ExpectFits(screen->valuesText.Get());
    // Body type of at least 26 pixels, a line every 44 or more.
    const engine::Text* names = screen->namesText.Get();
    EXPECT_GE(names->fontSize, 26);
    // The whole column's height shared over 15 lines: it must come to at least 660. The divisor
    // has to follow the number of lines in the names text.
    EXPECT_GE(names->PreferredHeight() / 15, 44.0f);
    screen->ShowPage(true);
    screen->SelectBook(40);
    driver.Step();
    target.Draw();
    Save("statistics-books.png");
    ExpectFits(screen->bookText.Get());
    for (int d = 1; d <= 9; ++d) {
        ExpectFits(screen->booksPage->FindChild("BookChart")
                       ->FindChild("Division_" + std::to_string(d))
                       ->GetComponent<engine::Text>());
    }
}

TEST_F(ReadingLookTest, AMeaningCard) {
    auto* card = MeaningDialog::Show("day");
    ASSERT_NE(card, nullptr);
    driver.StepSeconds(0.6f);
    target.Draw();
    Save("meaning.png");
    EXPECT_EQ(card->headwordText->text, "");
    ExpectFits(card->meaningText.Get());
}
