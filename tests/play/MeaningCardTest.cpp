#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/LevelAddress.h"
#include "content/OriginalWord.h"
#include "content/WordMeaning.h"
#include "engine/core/GameObject.h"
#include "engine/ui/FontFace.h"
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
        // Built before the pack, which takes the path of its file.
        dictionary = std::make_unique<FixtureDictionary>(entries);
        pack = std::make_unique<FixturePack>(
            std::vector<std::string>{
                "Ge1:1 In the beginning God created the heaven and the earth.",
                "Ge1:2 And they have light in the day and in the night.",
            },
            FixturePack::SampleDictionary(), dictionary->File());
    }
    static void TearDownTestSuite() {
        // Released in the reverse order of building, so the dictionary outlives the pack made from
        // it.
        pack.reset();
        dictionary.reset();
    }
    void SetUp() override {
        PlayScene::SetUp();
        // A failed assertion here skips both Use and the test body, so no test goes on with a
        // broken pack.
        ASSERT_TRUE(pack->Ok()) << pack->Error();
        pack->Use();
    }
    // Null covers three cases: no dialog controller yet, no open dialog, or an open dialog of
    // another kind, for which the cast gives null.
    static MeaningDialog* Card() {
        DialogController* dialogs = DialogController::instance();
        return dialogs ? dynamic_cast<MeaningDialog*>(dialogs->current.Get()) : nullptr;
    }
    void TapRow(const std::string& word) {
        LineWordEx* row = Row(word);
        // On failure this leaves only the helper, and the calling test goes on.
        ASSERT_NE(row, nullptr) << word;
        driver.TapWorld(row->gameObject()->position());
        // Gives a card time to open, and equally time for a wrong one to appear when none is
        // expected.
        driver.StepSeconds(0.5f);
    }
    // Every line of a label is drawn inside its rectangle.
    static void ExpectInsideItsBox(const engine::Text* label) {
        const engine::Vec2 box = label->gameObject()->size();
        // Widths are checked line by line after wrapping, and the height once for the whole text.
        // These are expectations, not assertions, so each line that sticks out is reported.
        for (const auto& line : label->Lines()) EXPECT_LE(line.width, box.x) << line.text;
        EXPECT_LE(label->PreferredHeight(), box.y) << label->text;
    }
    // Static because building the files is done once for the suite; the tests share both objects
    // and only read them.
    static inline std::unique_ptr<FixtureDictionary> dictionary;
    static inline std::unique_ptr<FixturePack> pack;
};

TEST_F(MeaningCardTest, AFoundWordsRowOpensItsMeaning) {
    Start(1, 0, 0);
    // Not found yet: the row opens nothing.
    TapRow("earth");
    EXPECT_EQ(Card(), nullptr);
    // Plays the words before "earth", so that the next call finds the word itself.
    ASSERT_TRUE(PlayUntil("earth"));
    PlayCurrent();
    ASSERT_TRUE(Row("earth") && Row("earth")->isShown);
    TapRow("earth");
    MeaningDialog* card = Card();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->shown.word, "earth");
    // The sense number and the source tag of the raw entry are gone from the text.
    EXPECT_EQ(card->meaningText->text, "The globe or planet which we inhabit.");
    // The entry is filed under this very word, so no separate headword is shown.
    EXPECT_EQ(card->headwordText->text, "");
    // The wheel takes no word while the card is up; Close puts it away.
    EXPECT_TRUE(DialogController::AnyDialogShowing());
    driver.TapWorld(card->gameObject()->FindChild("Card")->FindChild("Close")->position());
    driver.StepSeconds(1.0f);
    EXPECT_FALSE(DialogController::AnyDialogShowing());
}

struct CardTexts {
    const char* meaning;
    const char* original;  // the definition of an original word; empty: none
    bool taller;           // the card outgrows its designed height
};

// The card's texts wrap and the card grows to hold them: none overlaps another, the card or
// Close, however long the meaning and the original's definition.
TEST_F(MeaningCardTest, TheCardGrowsToHoldItsWrappedTexts) {
    Start(1, 0, 0);
    const std::string sentence = "To bring into being; to form out of nothing; to cause to exist. ";
    std::string longMeaning;
    for (int i = 0; i < 5; ++i) longMeaning += sentence;
    for (const CardTexts& c : {
             CardTexts{"The globe or planet which we inhabit.", "", false},
             CardTexts{"The globe or planet which we inhabit.", "the earth", false},
             CardTexts{longMeaning.c_str(),
                       "properly an expanse, that is, the firmament or (apparently) visible arch "
                       "of the sky; also a lattice, a window, a dove cot, a chimney, a sluice, "
                       "and the rest of the long definition of the word",
                       true},
         }) {
        MeaningDialog* card = MeaningDialog::Show("earth");
        ASSERT_NE(card, nullptr);
        card->SetMeaning(WordMeaning{"earth", "earth", c.meaning});
        std::vector<OriginalWord> originals;
        if (*c.original) originals.push_back({"H776", "ארץ", "'erets", "", c.original, ""});
        card->SetOriginals(originals);
        ASSERT_TRUE(card->arrange);
        card->arrange(*card);
        engine::GameObject* box = card->gameObject()->FindChild("Card");
        const float top = box->size().y / 2;
        EXPECT_EQ(box->size().y > 720, c.taller) << box->size().y;
        // Top to bottom: each shown text below the one before, Close below them all.
        float bottom = top - 100;  // the title's region
        for (engine::Text* text : {card->headwordText.Get(), card->meaningText.Get(),
                                   card->originalWordText.Get(), card->originalText.Get()}) {
            if (text->text.empty()) continue;
            engine::GameObject* node = text->gameObject();
            const float upper = node->localPosition().y + node->size().y / 2;
            EXPECT_LE(upper, bottom + 0.5f) << text->text;
            EXPECT_GE(node->size().y, text->PreferredHeight() - 0.5f) << text->text;
            bottom = node->localPosition().y - node->size().y / 2;
        }
        engine::GameObject* close = box->FindChild("Close");
        EXPECT_LE(close->localPosition().y + close->size().y / 2, bottom) << c.meaning;
        EXPECT_GE(close->localPosition().y - close->size().y / 2, -top) << c.meaning;
        card->Close();
        driver.StepSeconds(1.0f);
    }
}

TEST_F(MeaningCardTest, AWordWithoutAMeaningOpensNoCard) {
    Start(1, 0, 0);
    // Must come before the upper-case lookup below, which does open a card.
    EXPECT_EQ(MeaningDialog::Show("heaven"), nullptr);
    EXPECT_EQ(MeaningDialog::Show(""), nullptr);
    EXPECT_EQ(Card(), nullptr);
    // Lookup ignores case: the entry is "Earth" and the request "EARTH".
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
    // One line, cut at a whole word to fit the message; the card has the rest.
    EXPECT_EQ(extra->meaningText->text.rfind("HAVE: To hold in possession", 0), 0u);
    EXPECT_FALSE(extra->meaningText->wrap);
    ExpectInsideItsBox(extra->meaningText.Get());
    // It stays long enough to be read (two seconds at full opacity).
    driver.StepSeconds(1.8f);
    EXPECT_TRUE(extra->isMeaningMessageShowing);
    EXPECT_GT(extra->meaningMessage->alpha(), 0.9f);
    driver.TapWorld(extra->meaningMessage->position());
    driver.StepSeconds(0.5f);
    ASSERT_NE(Card(), nullptr);
    EXPECT_EQ(Card()->shown.word, "have");
}

TEST_F(MeaningCardTest, ALongMeaningStaysInsideItsMessage) {
    Start(1, 0, 0);
    ExtraWord* extra = ExtraWord::instance();
    // Called directly, as "night" is not a word of the verse being played and its meaning is too
    // long for the message.
    ASSERT_TRUE(extra->ShowMeaningMessage("night"));
    // Cut at the limit, and still every word of it inside the message.
    EXPECT_EQ(extra->meaningText->text.substr(extra->meaningText->text.size() - 3), "...");
    // The limit counts characters while the box is measured in drawn width, so a text cut to
    // length could still overflow and is measured too.
    ExpectInsideItsBox(extra->meaningText.Get());
}

// Takes the text up to the second sense and drops the number: "1. To procreate. 2. To get." leaves
// "To procreate."
TEST(ExtraWordMeaningLine, IsTheFirstSenseCutShort) {
    EXPECT_EQ(ExtraWord::MeaningLine("begat", "1. To procreate. 2. To get."),
              "BEGAT: To procreate.");
    const std::string line = ExtraWord::MeaningLine(
        "day",
        "The time of light, or interval between one night and the next; the time between "
        "sunrise and sunset, or from dawn to darkness.");
    // "DAY: " takes 5 characters and the meaning at most 90, the dots included. The source text
    // has 125, so it must be cut.
    EXPECT_LE(line.size(), 5 + 90u);
    EXPECT_EQ(line.substr(line.size() - 3), "...");
}

TEST(ExtraWordMeaningLine, NamesTheOriginalOfTheVerse) {
    const OriginalWord kolyo{"G2967", "κωλύω", "kōlýō", "", "to estop, i.e. prevent", "hinder"};
    EXPECT_EQ(ExtraWord::MeaningLine("let", "1. To permit. 2. To leave.", {kolyo}),
              "LET: To permit. - in this verse Greek kōlýō, G2967");
    const OriginalWord moses{"H4872", "משׁה", "môsheh", "", "drawing out; the lawgiver", "Moses"};
    EXPECT_EQ(ExtraWord::MeaningLine("moses", "", {moses}),
              "MOSES: Hebrew môsheh, H4872 - drawing out; the lawgiver");
}

TEST(MeaningDialogOriginalLine, SaysWhatTheWordIsInThisVerse) {
    EXPECT_EQ(MeaningDialog::OriginalLine({"G2967", "κωλύω", "kōlýō", "", "to prevent", ""}),
              "In this verse: Greek κωλύω (kōlýō), G2967 - to prevent");
    // The Hebrew word is set right to left in a label of its own, not inside the line.
    EXPECT_EQ(MeaningDialog::OriginalLine({"H776", "ארץ", "'erets", "", "the earth", ""}),
              "In this verse: Hebrew ('erets), H776 - the earth");
}

// The card of a found word with the original word of its verse (the SWORD modules' data).
class OriginalCardTest : public PlayScene {
  protected:
    static void SetUpTestSuite() {
        if (!std::filesystem::exists("/usr/share/sword/mods.d")) return;
        dictionary = std::make_unique<FixtureDictionary>(std::vector<FixtureDictionary::Entry>{
            {{"Earth"}, "Earth \\Earth\\, n.\n   1. The globe or planet which we inhabit.\n"}});
        pack = std::make_unique<FixturePack>(
            std::vector<std::string>{
                "Ge1:1 In the beginning God created the heaven and the earth.",
            },
            FixturePack::SampleDictionary(), dictionary->File(), "/usr/share/sword");
    }
    static void TearDownTestSuite() {
        pack.reset();
        dictionary.reset();
    }
    void SetUp() override {
        PlayScene::SetUp();
        if (!pack) GTEST_SKIP() << "the SWORD modules are not installed (scripts/setup)";
        ASSERT_TRUE(pack->Ok()) << pack->Error();
        pack->Use();
    }
    static inline std::unique_ptr<FixtureDictionary> dictionary;
    static inline std::unique_ptr<FixturePack> pack;
};

TEST_F(OriginalCardTest, AFoundWordsCardShowsItsHebrewRightToLeft) {
    Start(1, 0, 0);
    ASSERT_TRUE(PlayUntil("earth"));
    PlayCurrent();
    LineWordEx* row = Row("earth");
    ASSERT_TRUE(row && row->isShown);
    driver.TapWorld(row->gameObject()->position());
    driver.StepSeconds(0.5f);
    auto* card = dynamic_cast<MeaningDialog*>(DialogController::instance()->current.Get());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->meaningText->text, "The globe or planet which we inhabit.");
    ASSERT_EQ(card->originals.size(), 1u);
    EXPECT_EQ(card->originals[0].number, "H776");
    EXPECT_EQ(card->originalText->text.rfind("In this verse: Hebrew (", 0), 0u)
        << card->originalText->text;
    EXPECT_EQ(card->originalWordText->text, card->originals[0].word);
    EXPECT_EQ(card->originalWordText->font, engine::FontFace::Hebrew);
    card->Close();
    driver.StepSeconds(1.0f);
    // A word the dictionary lacks still opens its card with its original; one with neither
    // opens none; outside a verse only the English meaning counts.
    MeaningDialog* god = MeaningDialog::Show("God", LevelAddress{1, 0, 0});
    ASSERT_NE(god, nullptr);
    EXPECT_EQ(god->meaningText->text, "");
    ASSERT_EQ(god->originals.size(), 1u);
    EXPECT_EQ(god->originals[0].number, "H430");
    god->Close();
    driver.StepSeconds(1.0f);
    EXPECT_EQ(MeaningDialog::Show("the", LevelAddress{1, 0, 0}), nullptr);
    EXPECT_EQ(MeaningDialog::Show("God"), nullptr);
}

// Uses the base fixture directly, so the pack with meanings from the suite above is not put in
// use.
TEST_F(PlayScene, APackWithoutMeaningsPlaysAndOpensNoCard) {
    Start(1, 0, 0);
    ASSERT_TRUE(PlayUntil("earth"));
    PlayCurrent();
    driver.TapWorld(Row("earth")->gameObject()->position());
    driver.StepSeconds(0.5f);
    EXPECT_FALSE(DialogController::AnyDialogShowing());
    while (!MainController::instance()->isGameComplete && VerseBot::WheelReady()) PlayCurrent();
    // The loop above also ends when the wheel is not ready, so completion is checked separately.
    EXPECT_TRUE(MainController::instance()->isGameComplete);
}

}  // namespace
