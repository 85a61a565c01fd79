// Milestones as the player meets them: the toast and card when one is earned, the screen.
#include <string>

#include "engine/core/WallClock.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "menus/MilestoneDialog.h"
#include "menus/MilestoneNotifier.h"
#include "menus/MilestonesDialog.h"
#include "progress/Milestones.h"
#include "progress/Prefs.h"
#include "progress/Statistics.h"
#include "ui/MilestoneEmblem.h"
#include "tests/menus/MenuFixture.h"
#include "ui/DialogController.h"
#include "ui/Toast.h"

namespace {

double clockNow = 0;

class MilestonesScreenTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        clockNow = 20822 * 86400.0 + 43200.0;  // noon, Monday 4 January 2027
        engine::WallClock::SetSource([] { return clockNow; });
    }
    void TearDown() override {
        engine::WallClock::SetSource(nullptr);
        MenuFixture::TearDown();
    }
    static MilestoneDialog* Card() {
        auto* dc = DialogController::instance();
        return dc ? dynamic_cast<MilestoneDialog*>(dc->current.Get()) : nullptr;
    }
    static int32_t IndexOf(const std::string& id) {
        const auto& all = Milestones::All();
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i].id == id) return static_cast<int32_t>(i);
        }
        return -1;
    }
};

TEST_F(MilestonesScreenTest, TheHundredthWordShowsAToastThenItsCardOffThePlayScreen) {
    Load("Home");
    Prefs::statsWordsFound = 99;
    Statistics::AddWordFound();
    ASSERT_NE(Toast::instance(), nullptr);
    EXPECT_TRUE(Toast::instance()->isShowing);
    driver.StepSeconds(0.5f);
    MilestoneDialog* card = Card();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->milestoneId, "words_100");
    EXPECT_EQ(card->nameText->text, "100 words");
    EXPECT_EQ(card->dateText->text, "Earned on 4 January 2027");
    card->OnCloseClick();
    driver.StepSeconds(0.5f);
    EXPECT_FALSE(DialogController::AnyDialogShowing());
    // Once: the next word earns nothing more.
    Statistics::AddWordFound();
    driver.StepSeconds(0.5f);
    EXPECT_FALSE(DialogController::AnyDialogShowing());

    // Earned on the play screen: the card waits for the screen after it.
    Load("MainEx");
    driver.StepSeconds(0.5f);
    DialogController::instance()->CloseCurrentDialog();
    driver.StepSeconds(0.5f);
    Prefs::statsWordsFound = 999;
    Statistics::AddWordFound();
    driver.StepSeconds(1.0f);
    EXPECT_EQ(Card(), nullptr);
    ASSERT_NE(MilestoneNotifier::instance(), nullptr);
    EXPECT_EQ(MilestoneNotifier::instance()->pending.size(), 1u);
    // (Loaded as a player arrives: the fixture's Load would close what opens on entry.)
    ASSERT_TRUE(engine::Engine::LoadSceneNow("SelectMode"));
    driver.StepSeconds(0.5f);
    ASSERT_NE(Card(), nullptr);
    EXPECT_EQ(Card()->milestoneId, "words_1000");
}

TEST_F(MilestonesScreenTest, TheScreenShowsWhatIsEarnedAndHowFarTheRestIs) {
    Prefs::statsWordsFound = 150;
    Prefs::statsLongestRun = 7;  // reached before milestones were kept: earned on opening
    Load("Home");
    Tap("MilestonesButton");
    driver.StepSeconds(0.5f);
    auto* screen =
        dynamic_cast<MilestonesDialog*>(DialogController::instance()->current.Get());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->countText->text,
              "2 of " + std::to_string(Milestones::All().size()) + " earned");
    screen->Choose(IndexOf("run_7"));
    EXPECT_EQ(screen->detailTitle->text, "A run of 7 days");
    EXPECT_NE(screen->detailText->text.find("Earned on 4 January 2027"), std::string::npos);
    screen->Choose(IndexOf("words_1000"));
    EXPECT_NE(screen->detailText->text.find("150 of 1,000 words"), std::string::npos);
    // The quiet catch-up queues no cards over the screen.
    EXPECT_TRUE(MilestoneNotifier::instance()->pending.empty());
    // A locked tile shows its share round the emblem.
    const size_t words = static_cast<size_t>(IndexOf("words_1000"));
    EXPECT_TRUE(screen->emblems[words]->progressArc->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(screen->emblems[words]->progressArc->fillAmount, 0.15f);
    EXPECT_FALSE(screen->emblems[static_cast<size_t>(IndexOf("run_7"))]
                     ->progressArc->gameObject()
                     ->activeSelf());
}

}  // namespace
