#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "play/ExtraWord.h"
#include "play/LineWordEx.h"
#include "progress/Prefs.h"
#include "tests/play/PlayScene.h"
#include "tests/support/FixtureDictionary.h"
#include "ui/DialogController.h"
#include "ui/MeaningDialog.h"

namespace {

// Meaning cards on the play screen: a found word's row and a new extra word.
class MeaningCardTest : public PlayScene {
  protected:
    // Genesis 1:1 and a verse of our own that makes "have" a Bible word, with meanings of
    // earth, have and night, whose first sense is as long as a message takes (heaven has none).
    static void SetUpTestSuite() {
        auto entries = FixtureDictionary::SampleEntries();
        entries.push_back({{"Earth"},
                           "Earth \\Earth\\, n. [AS. eor[eth]e.]\n"
                           "   1. The globe or planet which we inhabit.\n"
                           "      [1913 Webster]\n"});
        entries.push_back({{"Night"},
                           "Night \\Night\\, n. [OE. niht, AS. neaht, niht.]\n"
                           "   1. That part of the natural day when the sun is beneath the\n"
                           "      horizon, or the time from sunset to sunrise; esp., the time\n"
                           "      between dusk and dawn.\n"
                           "      [1913 Webster]\n"});
        dictionary = std::make_unique<FixtureDictionary>(entries);
        pack = std::make_unique<FixturePack>(
            std::vector<std::string>{
                "Ge1:1 In the beginning God created the heaven and the earth.",
                "Ge1:2 And they have light in the day and in the night.",
            },
            FixturePack::SampleDictionary(), dictionary->File());
    }
    static void TearDownTestSuite() {
        pack.reset();
        dictionary.reset();
    }
    void SetUp() override {
        PlayScene::SetUp();
        ASSERT_TRUE(pack->Ok()) << pack->Error();
        pack->Use();
    }
    static MeaningDialog* Card() {
        DialogController* dialogs = DialogController::instance();
        return dialogs ? dynamic_cast<MeaningDialog*>(dialogs->current.Get()) : nullptr;
    }
    void TapRow(const std::string& word) {
        LineWordEx* row = Row(word);
        ASSERT_NE(row, nullptr) << word;
        driver.TapWorld(row->gameObject()->position());
        driver.StepSeconds(0.5f);
    }
    // Every line of a label is drawn inside its rectangle.
    static void ExpectInsideItsBox(const engine::Text* label) {
        const engine::Vec2 box = label->gameObject()->size();
        for (const auto& line : label->Lines()) EXPECT_LE(line.width, box.x) << line.text;
        EXPECT_LE(label->PreferredHeight(), box.y) << label->text;
    }
    static inline std::unique_ptr<FixtureDictionary> dictionary;
    static inline std::unique_ptr<FixturePack> pack;
};

TEST_F(MeaningCardTest, AFoundWordsRowOpensItsMeaning) {
    Start(1, 0, 0);
    // Not found yet: the row opens nothing.
    TapRow("earth");
    EXPECT_EQ(Card(), nullptr);
    ASSERT_TRUE(PlayUntil("earth"));
    PlayCurrent();
    ASSERT_TRUE(Row("earth") && Row("earth")->isShown);
    TapRow("earth");
    MeaningDialog* card = Card();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->shown.word, "earth");
    EXPECT_EQ(card->meaningText->text, "The globe or planet which we inhabit.");
    EXPECT_EQ(card->headwordText->text, "");
    // The wheel takes no word while the card is up; Close puts it away.
    EXPECT_TRUE(DialogController::AnyDialogShowing());
    driver.TapWorld(card->gameObject()->FindChild("Card")->FindChild("Close")->position());
    driver.StepSeconds(1.0f);
    EXPECT_FALSE(DialogController::AnyDialogShowing());
}

TEST_F(MeaningCardTest, AWordWithoutAMeaningOpensNoCard) {
    Start(1, 0, 0);
    EXPECT_EQ(MeaningDialog::Show("heaven"), nullptr);
    EXPECT_EQ(MeaningDialog::Show(""), nullptr);
    EXPECT_EQ(Card(), nullptr);
    EXPECT_NE(MeaningDialog::Show("EARTH"), nullptr);
}

TEST_F(MeaningCardTest, ANewExtraWordShowsItsMeaningAndATapOpensTheCard) {
    Start(1, 0, 0);
    ASSERT_TRUE(PlayUntil("heaven"));
    Spell("HAVE");
    EXPECT_EQ(Prefs::totalExtraAdded.Get(), 1);
    ExtraWord* extra = ExtraWord::instance();
    EXPECT_TRUE(extra->isMeaningMessageShowing);
    EXPECT_TRUE(extra->meaningMessage->activeSelf());
    EXPECT_EQ(extra->meaningText->text,
              "HAVE: To hold in possession or control; to own.");
    ExpectInsideItsBox(extra->meaningText.Get());
    driver.TapWorld(extra->meaningMessage->position());
    driver.StepSeconds(0.5f);
    ASSERT_NE(Card(), nullptr);
    EXPECT_EQ(Card()->shown.word, "have");
}

TEST_F(MeaningCardTest, ALongMeaningStaysInsideItsMessage) {
    Start(1, 0, 0);
    ExtraWord* extra = ExtraWord::instance();
    ASSERT_TRUE(extra->ShowMeaningMessage("night"));
    // Cut at the limit, and still every word of it inside the message.
    EXPECT_EQ(extra->meaningText->text.substr(extra->meaningText->text.size() - 3), "...");
    ExpectInsideItsBox(extra->meaningText.Get());
}

TEST(ExtraWordMeaningLine, IsTheFirstSenseCutShort) {
    EXPECT_EQ(ExtraWord::MeaningLine("begat", "1. To procreate. 2. To get."),
              "BEGAT: To procreate.");
    const std::string line = ExtraWord::MeaningLine(
        "day",
        "The time of light, or interval between one night and the next; the time between "
        "sunrise and sunset, or from dawn to darkness.");
    EXPECT_LE(line.size(), 5 + 90u);
    EXPECT_EQ(line.substr(line.size() - 3), "...");
}

TEST_F(PlayScene, APackWithoutMeaningsPlaysAndOpensNoCard) {
    Start(1, 0, 0);
    ASSERT_TRUE(PlayUntil("earth"));
    PlayCurrent();
    driver.TapWorld(Row("earth")->gameObject()->position());
    driver.StepSeconds(0.5f);
    EXPECT_FALSE(DialogController::AnyDialogShowing());
    while (!MainController::instance()->isGameComplete && VerseBot::WheelReady()) PlayCurrent();
    EXPECT_TRUE(MainController::instance()->isGameComplete);
}

}  // namespace
