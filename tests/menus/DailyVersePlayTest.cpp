#include <string>

#include "content/Utils.h"
#include "engine/core/WallClock.h"
#include "engine/input/Clipboard.h"
#include "engine/input/RecordingClipboard.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "content/VerseOfTheDay.h"
#include "menus/CalendarDialog.h"
#include "menus/DailyVersePlay.h"
#include "menus/MyVersesDialog.h"
#include "progress/Favourites.h"
#include "progress/Milestones.h"
#include "play/CurrencyController.h"
#include "progress/DailyVerses.h"
#include "menus/PreviewVerseController.h"
#include "menus/StatisticsDialog.h"
#include "tests/menus/MenuFixture.h"
#include "tests/support/FixtureDictionary.h"
#include "ui/DialogController.h"
#include "ui/MeaningDialog.h"
#include "ui/Toast.h"

namespace {

// Local seconds of a date at noon.
double Noon(int64_t days) {
    return static_cast<double>(days) * 86400.0 + 43200.0;
}
double clockNow = 0;

// Home's verse of the day and its "Play it", and Copy on the preview.
class DailyVersePlayTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        clockNow = Noon(20819);  // 2027-01-01: day 0, Genesis 1:1
        engine::WallClock::SetSource([] { return clockNow; });
        engine::Clipboard::SetBackend(&clipboard);
    }
    void TearDown() override {
        engine::Clipboard::SetBackend(nullptr);
        engine::WallClock::SetSource(nullptr);
        MenuFixture::TearDown();
    }
    std::string Unlocked(int32_t w) {
        return SecurePrefs::GetString("unlockedinfo_world_" + std::to_string(w), "none");
    }
    static std::string Label(const std::string& name) {
        auto* obj = Find(name);
        auto* text = obj ? obj->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "(none)";
    }
    engine::RecordingClipboard clipboard;
};

TEST_F(DailyVersePlayTest, HomeShowsTheVerseOfTheDateAndPlaysItWithoutMovingTheClassicPosition) {
    SetMode(ModeType::BOOK);
    GameState::currentWorld = 19;
    GameState::currentSubWorld = 22;
    GameState::currentLevel = 2;
    Load("Home");
    EXPECT_EQ(Label("VerseOfTheDayText"), "In the beginning God created the heaven and the earth.");
    EXPECT_EQ(Label("VerseOfTheDayReference"), "Verse of the day \xE2\x80\x93 Genesis 1:1");

    Tap("PlayVerseOfTheDay");
    driver.StepSeconds(1.0f);
    ASSERT_EQ(Scene(), "MainEx");
    EXPECT_EQ(ModeController::Current(), ModeType::CLASSIC);
    EXPECT_EQ(GameState::currentWorld, 1);
    EXPECT_EQ(GameState::currentSubWorld, 0);
    EXPECT_EQ(GameState::currentLevel, 0);

    // The verse is finished: the preview records nothing and leads back to Home.
    Load("PreviewVerse");
    auto* preview = All<PreviewVerseController>()[0];
    EXPECT_TRUE(preview->isVerseOfTheDay);
    EXPECT_EQ(engine::GameObject::Find("Subtitle")->GetComponent<engine::Text>()->text,
              "Verse of the day \xE2\x80\x93 Genesis 1");
    EXPECT_EQ(Unlocked(1), "none");
    EXPECT_EQ(SecurePrefs::GetInt("unlocked_world", -9), -9);
    for (int i = 0; i < 3 && Scene() == "PreviewVerse"; ++i) Tap("NextButton");
    EXPECT_EQ(Scene(), "Home");
    // Back home: the mode and the current level are what they were.
    EXPECT_EQ(ModeController::Current(), ModeType::BOOK);
    EXPECT_EQ(GameState::currentWorld, 19);
    EXPECT_EQ(GameState::currentSubWorld, 22);
    EXPECT_EQ(GameState::currentLevel, 2);
    EXPECT_EQ(DailyVersePlay::instance(), nullptr);
}

TEST_F(DailyVersePlayTest, ANewPlayerWhoseFirstVerseIsTheVerseOfTheDayIsShownHowToPlay) {
    ASSERT_FALSE(Prefs::introHelpShown.Get());
    Load("Home");
    Tap("PlayVerseOfTheDay");
    driver.StepSeconds(1.5f);
    ASSERT_EQ(Scene(), "MainEx");
    EXPECT_TRUE(DialogController::instance()->IsDialogShowing(DialogType::HowtoPlay));
    EXPECT_TRUE(Prefs::introHelpShown.Get());
    // Once: the verse of the day played again goes straight to the wheel.
    Load("Home");
    Tap("PlayVerseOfTheDay");
    driver.StepSeconds(1.5f);
    ASSERT_EQ(Scene(), "MainEx");
    EXPECT_FALSE(DialogController::AnyDialogShowing());
}

TEST_F(DailyVersePlayTest, LeavingThePlayScreenEndsTheDailyPlay) {
    Load("Home");
    Tap("PlayVerseOfTheDay");
    driver.StepSeconds(1.0f);
    ASSERT_EQ(Scene(), "MainEx");
    ASSERT_TRUE(DailyVersePlay::IsPlaying(1, 0, 0));
    Load("SelectLevel");
    driver.StepSeconds(0.1f);
    EXPECT_FALSE(DailyVersePlay::IsPlaying(1, 0, 0));
    // The same verse played the ordinary way now moves the classic position on.
    SetMode(ModeType::CLASSIC);
    GameState::currentWorld = 1;
    GameState::currentSubWorld = 0;
    GameState::currentLevel = 0;
    Load("PreviewVerse");
    EXPECT_FALSE(All<PreviewVerseController>()[0]->isVerseOfTheDay);
    EXPECT_EQ(Unlocked(1), "0|1");
}

TEST_F(DailyVersePlayTest, AnotherDayShowsAnotherVerse) {
    clockNow = Noon(20819 + 2);  // 3 January: the third verse of the list the pack holds
    Load("Home");
    EXPECT_EQ(Label("VerseOfTheDayReference"), "Verse of the day \xE2\x80\x93 Psalm 23:1");
}

TEST_F(DailyVersePlayTest, CopyPutsTheShownVerseWithItsReferenceOnTheClipboard) {
    SetMode(ModeType::CLASSIC);
    GameState::currentWorld = 43;  // John 11:35-36, two pages
    GameState::currentSubWorld = 10;
    GameState::currentLevel = 0;
    Load("PreviewVerse");
    Tap("CopyButton");
    ASSERT_EQ(clipboard.Copies().size(), 1u);
    EXPECT_EQ(clipboard.Copies()[0], "Jesus wept. - John 11:35 (KJV)");
    ASSERT_NE(Toast::instance(), nullptr);
    EXPECT_TRUE(Toast::instance()->isShowing);
    Tap("NextButton");
    Tap("CopyButton");
    ASSERT_EQ(clipboard.Copies().size(), 2u);
    EXPECT_EQ(clipboard.Copies()[1],
              "Then said the Jews, Behold how he loved him! - John 11:36 (KJV)");
    EXPECT_EQ(engine::Clipboard::GetText(), clipboard.Copies()[1]);
}

TEST(PreviewVerseShareText, NamesTheBookChapterAndVerse) {
    EXPECT_EQ(PreviewVerseController::ShareText(
                  1, 0, "Gen 1:1 In the beginning God created the heaven and the earth.", 0),
              "In the beginning God created the heaven and the earth. - Genesis 1:1 (KJV)");
    EXPECT_EQ(PreviewVerseController::ShareText(19, 22, "Psm 23:3 He restoreth my soul.", 2),
              "He restoreth my soul. - Psalm 23:3 (KJV)");
    // The introduction's pages carry the references of their verses.
    EXPECT_EQ(PreviewVerseController::ShareText(0, 1, "Int 2:1 The LORD is my shepherd.", 0),
              "The LORD is my shepherd. - Psalm 23:1 (KJV)");
    EXPECT_EQ(PreviewVerseController::ShareText(0, 0, "Int 1:1 In the beginning.", 0),
              "In the beginning. - Genesis 1:1 (KJV)");
}

}  // namespace

namespace {

// The words of the verse on the preview open their meanings.
class PreviewMeaningTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        ASSERT_TRUE(dictionary.Ok());
        ASSERT_TRUE(pack.Ok()) << pack.Error();
        pack.Use();
    }
    // A world point on the first place where the verse label shows the word, or (1e9, 1e9).
    static engine::Vec2 PointOn(const engine::Text* label, const std::string& word, int* line) {
        const engine::GameObject* obj = label->gameObject();
        const engine::Vec2 size = obj->size();
        for (float y = size.y / 2; y > -size.y / 2; y -= 4) {
            for (float x = -size.x / 2; x < size.x / 2; x += 4) {
                const engine::Vec2 world = obj->TransformPoint({x, y});
                if (label->WordAt(world, line) == word) return world;
            }
        }
        return {1e9f, 1e9f};
    }
    FixtureDictionary dictionary;
    FixturePack pack{FixturePack::SampleVerses(), FixturePack::SampleDictionary(),
                     dictionary.File()};
};

TEST_F(PreviewMeaningTest, TappingAWordOfTheVerseOpensItsCard) {
    SetMode(ModeType::CLASSIC);
    GameState::currentWorld = 1;  // Genesis 1:3, "... Let there be light: and there was light."
    GameState::currentSubWorld = 0;
    GameState::currentLevel = 2;
    Load("PreviewVerse");
    auto* preview = All<PreviewVerseController>()[0];
    int line = -1;
    const engine::Vec2 at = PointOn(preview->verseText, "light:", &line);
    ASSERT_LT(at.x, 1e8f) << preview->verseText->text;
    driver.TapWorld(at);
    driver.StepSeconds(0.5f);
    auto* card = dynamic_cast<MeaningDialog*>(DialogController::instance()->current.Get());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->shown.word, "light");
    card->Close();
    driver.StepSeconds(1.0f);
    // The reference line and words without a meaning open nothing.
    const engine::Vec2 reference = PointOn(preview->verseText, "King", &line);
    ASSERT_LT(reference.x, 1e8f);
    EXPECT_FALSE(preview->VerseTap(reference));
    EXPECT_FALSE(preview->VerseTap(PointOn(preview->verseText, "said,", &line)));
    EXPECT_FALSE(DialogController::AnyDialogShowing());
}

// A verse of a book with a long name, whose reference wraps onto a second line, and a meaning
// for a word the reference shares with the verse ("King").
class PreviewReferenceTest : public PreviewMeaningTest {
  protected:
    static std::vector<FixtureDictionary::Entry> Entries() {
        auto entries = FixtureDictionary::SampleEntries();
        entries.push_back({{"King"},
                           "King \\King\\, n. [AS. cyning, cyng.]\n"
                           "   1. A chief ruler; a sovereign; a monarch.\n"
                           "      [1913 Webster]\n"});
        return entries;
    }
    FixtureDictionary kingDictionary{Entries()};
    FixturePack kingPack{{"Ge1:1 In the beginning God created the heaven and the earth.",
                          "Rev19:16 And he hath on his vesture and on his thigh a name written, "
                          "KING OF KINGS, AND LORD OF LORDS."},
                         FixturePack::SampleDictionary(),
                         kingDictionary.File()};
};

TEST_F(PreviewReferenceTest, NoWordOfTheReferenceOpensACardWhereverItWraps) {
    ASSERT_TRUE(kingDictionary.Ok());
    ASSERT_TRUE(kingPack.Ok()) << kingPack.Error();
    kingPack.Use();
    SetMode(ModeType::CLASSIC);
    GameState::currentWorld = 66;
    GameState::currentSubWorld = Zenivo::Utils::GetNumSubworlds(66) - 1;
    GameState::currentLevel = 0;
    Load("PreviewVerse");
    // Finishing the book earns its milestones; their cards are closed first.
    for (int i = 0; i < 4 && DialogController::AnyDialogShowing(); ++i) {
        DialogController::instance()->CloseCurrentDialog();
        driver.StepSeconds(0.5f);
    }
    auto* preview = All<PreviewVerseController>()[0];
    const engine::Text* label = preview->verseText;
    // "KING" of the verse opens its card.
    int line = -1;
    const engine::Vec2 inVerse = PointOn(label, "KING", &line);
    ASSERT_LT(inVerse.x, 1e8f) << label->text;
    EXPECT_TRUE(preview->VerseTap(inVerse));
    DialogController::instance()->current->Close();
    driver.StepSeconds(1.0f);
    // Every word of the reference's lines, the one before the last line included, opens none.
    const engine::Vec2 reference = PointOn(label, "King", &line);
    ASSERT_LT(reference.x, 1e8f) << label->text;
    ASSERT_LT(line + 1, static_cast<int>(label->Lines().size())) << "the reference did not wrap";
    for (const char* word : {"REVELATION", "King", "James", "Version"}) {
        const engine::Vec2 at = PointOn(label, word, &line);
        if (at.x > 1e8f) continue;
        EXPECT_FALSE(preview->VerseTap(at)) << word;
    }
    EXPECT_FALSE(DialogController::AnyDialogShowing());
}

}  // namespace

namespace {

// The statistics screen from Home.
class StatisticsScreenTest : public MenuFixture {};

TEST_F(StatisticsScreenTest, ShowsTheStoredFiguresAndABarPerBook) {
    // Genesis: the classic position at chapter 1, verse 4 (3 of its 8 levels done); the book
    // mode finished two levels of Psalms; counters of our own.
    SecurePrefs::SetString("unlockedinfo_world_1", "0|3");
    Prefs::statsWordsFound = 40;
    Prefs::totalExtraAdded = 6;
    Prefs::statsCoinsEarned = 25;
    Load("Home");
    ASSERT_NE(Progress(), nullptr);
    Progress()->SaveDoneVerse(ModeType::BOOK, 19, 22, 0);
    Progress()->SaveDoneVerse(ModeType::BOOK, 19, 22, 1);
    Tap("StatisticsButton");
    auto* screen = dynamic_cast<StatisticsDialog*>(DialogController::instance()->current.Get());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->shown.classicVerses, 3);
    EXPECT_EQ(screen->shown.bookVerses, 2);
    EXPECT_EQ(screen->shown.wordsFound, 40);
    EXPECT_EQ(screen->shown.extraWords, 6);
    EXPECT_EQ(screen->shown.coinsEarned, 25 + 10);  // and the daily reward Home just paid
    ASSERT_EQ(screen->bars.size(), 66u);
    const int32_t genesis = Zenivo::Utils::GetNumLevelsInWorld(1);
    EXPECT_FLOAT_EQ(screen->bars[0]->fillAmount, 3.0f / static_cast<float>(genesis));
    EXPECT_FLOAT_EQ(screen->bars[18]->fillAmount, 2.0f / 3.0f);  // Psalms: 2 of the 3 levels
    EXPECT_FLOAT_EQ(screen->bars[65]->fillAmount, 0);
    // The figures' page shows first; the Books tab turns to the chart.
    EXPECT_TRUE(screen->figuresPage->activeInHierarchy());
    EXPECT_FALSE(screen->booksPage->activeInHierarchy());
    Tap(screen->gameObject()->FindChild("Card")->FindChild("BooksTab"));
    EXPECT_FALSE(screen->figuresPage->activeInHierarchy());
    ASSERT_TRUE(screen->booksPage->activeInHierarchy());
    // The bars stand in their division's line, beside its name: Genesis with the Law, Matthew
    // with the Gospels, Revelation alone in Prophecy.
    engine::GameObject* chart = screen->booksPage->FindChild("BookChart");
    const auto lineOf = [chart](const std::string& name) {
        return chart->FindChild(name)->localPosition().y;
    };
    const auto nameOf = [chart](int d) {
        return chart->FindChild("Division_" + std::to_string(d))->GetComponent<engine::Text>()->text;
    };
    const struct {
        int world;
        int division;
        const char* name;
    } lines[] = {{1, 1, "Law"}, {40, 6, "Gospels"}, {44, 7, "Church History"}, {66, 9, "Prophecy"}};
    for (const auto& line : lines) {
        EXPECT_FLOAT_EQ(lineOf("Book_" + std::to_string(line.world)),
                        lineOf("Division_" + std::to_string(line.division)))
            << line.name;
        EXPECT_EQ(nameOf(line.division), line.name);
    }
    EXPECT_LT(lineOf("Book_40"), lineOf("Book_39"));  // the New Testament below the Old
    // The furthest book is named at first; a tap on a bar names another.
    EXPECT_EQ(screen->bookText->text, "Psalm: 66% of its verses");
    Tap(screen->bars[0]->gameObject()->parent());
    EXPECT_EQ(screen->bookText->text,
              "Genesis: " + std::to_string(300 / genesis) + "% of its verses");
    EXPECT_EQ(screen->chosenBook, 1);
    EXPECT_EQ(screen->barBacks[0]->color, screen->chosenColor);
    EXPECT_EQ(screen->barBacks[18]->color, screen->barColor);
    // Reading the classic position leaves GameState's unlock cache alone.
    EXPECT_EQ(GameState::unlockedSubWorld, -1);
    Tap(screen->gameObject()->FindChild("Card")->FindChild("Close"));
    EXPECT_FALSE(DialogController::AnyDialogShowing());
}

TEST_F(StatisticsScreenTest, VersesAreCountedNotLevelsWhereALevelHoldsTwo) {
    // In the sample pack John 11:35-36 is one level (Jesus wept. has too few words alone), and
    // 1 Thessalonians 5:16-17 another, followed by 5:18 alone.
    Load("Home");
    ASSERT_NE(Progress(), nullptr);
    struct Case {
        const char* john;
        const char* thessalonians;
        int32_t verses;
    };
    for (Case c : {Case{"10|0", "4|0", 0}, Case{"10|1", "4|0", 2}, Case{"10|1", "4|1", 4},
                   Case{"10|1", "4|2", 5}}) {
        SecurePrefs::SetString("unlockedinfo_world_43", c.john);
        SecurePrefs::SetString("unlockedinfo_world_52", c.thessalonians);
        EXPECT_EQ(StatisticsDialog::Compute(0).classicVerses, c.verses)
            << c.john << " " << c.thessalonians;
    }
    // The same two levels done in each random mode: five verses each; the Bible mode's figure
    // is the one the modes screen shows.
    for (ModeType mode : {ModeType::CHAPTER, ModeType::BOOK, ModeType::BIBLE}) {
        Progress()->SaveDoneVerse(mode, 43, 10, 0);
        Progress()->SaveDoneVerse(mode, 52, 4, 0);
        Progress()->SaveDoneVerse(mode, 52, 4, 1);
    }
    const StatisticsDialog::Figures f = StatisticsDialog::Compute(0);
    EXPECT_EQ(f.chapterVerses, 5);
    EXPECT_EQ(f.bookVerses, 5);
    EXPECT_EQ(f.bibleVerses, 5);
    EXPECT_EQ(f.bibleVerses, Prefs::randomBibleProgress.Get());
    // Each book's bar is full: every verse of it is done.
    EXPECT_FLOAT_EQ(f.books[42], 1.0f);
    EXPECT_FLOAT_EQ(f.books[51], 1.0f);
}

TEST_F(StatisticsScreenTest, TheMonthsVersesOfTheDayAndTheMilestonesEarnedAreShown) {
    DailyVerses::Complete(20822, 20822, 15, 5);  // 4 January 2027
    Prefs::statsWordsFound = 100;
    Load("Home");
    StatisticsDialog* screen = StatisticsDialog::Open();
    ASSERT_NE(screen, nullptr);
    // 100 words were found before milestones were kept: earned, quietly, on opening.
    EXPECT_EQ(screen->shown.milestonesEarned, 1);
    // The figures of 4 January 2027 (the fixture's clock is the system's).
    const auto f = StatisticsDialog::Compute(20822);
    EXPECT_EQ(f.monthVerses, 1);
    EXPECT_EQ(f.monthDays, 31);
    EXPECT_EQ(f.milestonesEarned, 1);
    const std::string values = StatisticsDialog::ValuesColumn(f);
    EXPECT_EQ(values.substr(values.rfind('\n', values.rfind('\n') - 1) + 1),
              "1 of 31\n1 of " + std::to_string(Milestones::All().size()));
    EXPECT_NE(StatisticsDialog::NamesColumn().find("Verses of the day this month\nMilestones earned"),
              std::string::npos);
}

TEST_F(StatisticsScreenTest, TheCurrentRunIsZeroOnceTwoDaysWereMissed) {
    Prefs::statsDaysPlayed = 9;
    Prefs::statsLastDay = 1000;
    Prefs::statsDayRun = 4;
    Prefs::statsLongestRun = 6;
    for (const auto& [today, run] :
         // One missed day can still be forgiven; two cannot; a clock set back changes nothing.
         std::vector<std::pair<int32_t, int32_t>>{
             {1000, 4}, {1001, 4}, {1002, 4}, {1003, 0}, {990, 4}}) {
        const auto f = StatisticsDialog::Compute(today);
        EXPECT_EQ(f.currentRun, run) << today;
        EXPECT_EQ(f.longestRun, 6);
        EXPECT_EQ(f.daysPlayed, 9);
    }
}

}  // namespace

namespace {

TEST_F(DailyVersePlayTest, TheCalendarMarksDaysAndPlaysAnEarlierDayOfTheMonth) {
    clockNow = Noon(20821);  // Sunday 3 January 2027
    Load("Home");
    const int before = CurrencyController::GetBalance();
    Tap("CalendarButton");
    driver.StepSeconds(0.5f);
    ASSERT_TRUE(DialogController::instance()->IsDialogShowing(DialogType::Calendar));
    auto* calendar = dynamic_cast<CalendarDialog*>(DialogController::instance()->current.Get());
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->titleText->text, "January 2027");
    // 1 January is a Friday: the week's first four cells are blank.
    for (int c = 0; c < 4; ++c) EXPECT_FALSE(calendar->faces[c]->gameObject()->activeSelf()) << c;
    EXPECT_EQ(calendar->numbers[4]->text, "1");
    EXPECT_EQ(calendar->numbers[6]->text, "3");
    EXPECT_EQ(CalendarDialog::StateOf(20819, 20821), CalendarDialog::DayState::Missed);
    EXPECT_EQ(CalendarDialog::StateOf(20821, 20821), CalendarDialog::DayState::Today);
    EXPECT_EQ(CalendarDialog::StateOf(20822, 20821), CalendarDialog::DayState::Ahead);
    EXPECT_EQ(calendar->countText->text, "0 of 31 days this month");
    // A day to come cannot be played; 1 January can.
    calendar->OnCellClick(10);
    EXPECT_FALSE(calendar->playButton->gameObject()->activeSelf());
    Tap(calendar->gameObject()->FindChild("Card/Days/Cell_4"));
    EXPECT_EQ(calendar->chosen, 20819);
    ASSERT_TRUE(calendar->playButton->gameObject()->activeSelf());
    Tap(calendar->playButton->gameObject());
    driver.StepSeconds(1.0f);
    ASSERT_EQ(Scene(), "MainEx");
    EXPECT_EQ(DailyVersePlay::PlayingDay(), 20819);

    // Finished: the day is marked and pays the catch-up amount, once.
    Load("PreviewVerse");
    auto* preview = All<PreviewVerseController>()[0];
    EXPECT_EQ(preview->paid, preview->pastDailyVerseReward);
    EXPECT_TRUE(DailyVerses::IsDone(20819));
    EXPECT_EQ(CurrencyController::GetBalance(), before + preview->pastDailyVerseReward);

    // Today's verse from Home pays the day's amount, once.
    Load("Home");
    Tap("PlayVerseOfTheDay");
    driver.StepSeconds(1.0f);
    Load("PreviewVerse");
    preview = All<PreviewVerseController>()[0];
    EXPECT_EQ(preview->paid, preview->dailyVerseReward);
    Load("Home");
    Tap("PlayVerseOfTheDay");
    driver.StepSeconds(1.0f);
    Load("PreviewVerse");
    EXPECT_EQ(All<PreviewVerseController>()[0]->paid, 0) << "today's verse pays once";

    // The calendar shows both days done and reads their verses again.
    Load("Home");
    calendar = CalendarDialog::Open();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->countText->text, "2 of 31 days this month");
    EXPECT_EQ(calendar->faces[4]->color,
              calendar->faceColors[static_cast<size_t>(CalendarDialog::DayState::Done)]);
    calendar->Choose(20819);
    EXPECT_FALSE(calendar->playButton->gameObject()->activeSelf());
    const auto verse = VerseOfTheDay::ForDate(VerseOfTheDay::FromDays(20819));
    ASSERT_TRUE(verse);
    EXPECT_EQ(calendar->verseText->text, verse->text);
}

}  // namespace

namespace {

TEST_F(DailyVersePlayTest, TheHeartKeepsTheVerseShownAndMyVersesListsCopiesAndRemovesThem) {
    SetMode(ModeType::CLASSIC);
    GameState::currentWorld = 43;  // John 11:35-36, two pages
    GameState::currentSubWorld = 10;
    GameState::currentLevel = 0;
    Load("PreviewVerse");
    for (int i = 0; i < 4 && DialogController::AnyDialogShowing(); ++i) {
        DialogController::instance()->CloseCurrentDialog();
        driver.StepSeconds(0.5f);
    }
    auto* preview = All<PreviewVerseController>()[0];
    EXPECT_EQ(preview->heartIcon->color, preview->notKeptColor);
    Tap("HeartButton");
    driver.Step(1);
    EXPECT_TRUE(Favourites::Has({43, 10, 0, 34}));
    EXPECT_EQ(preview->heartIcon->color, preview->keptColor);
    // The second page's verse is its own.
    Tap("NextButton");
    driver.Step(1);
    EXPECT_EQ(preview->heartIcon->color, preview->notKeptColor);
    Tap("HeartButton");
    EXPECT_TRUE(Favourites::Has({43, 10, 0, 35}));

    Load("Home");
    Tap("MyVersesButton");
    driver.StepSeconds(0.5f);
    auto* list = dynamic_cast<MyVersesDialog*>(DialogController::instance()->current.Get());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rows.size(), 2u);
    EXPECT_EQ(list->rows[0].reference, "John 11:36");
    EXPECT_EQ(list->rows[1].reference, "John 11:35");
    EXPECT_EQ(list->rows[1].text, "Jesus wept.");
    EXPECT_FALSE(list->emptyText->gameObject()->activeSelf());
    Tap(list->content->FindChild("Verse_1/Copy"));
    ASSERT_FALSE(clipboard.Copies().empty());
    EXPECT_EQ(clipboard.Copies().back(), "Jesus wept. - John 11:35 (KJV)");
    Tap(list->content->FindChild("Verse_0/Remove"));
    driver.Step(2);
    ASSERT_EQ(list->rows.size(), 1u);
    EXPECT_EQ(list->rows[0].reference, "John 11:35");
    EXPECT_FALSE(Favourites::Has({43, 10, 0, 35}));
    list->RemoveRow(0);
    EXPECT_TRUE(list->rows.empty());
    EXPECT_TRUE(list->emptyText->gameObject()->activeSelf());
}

}  // namespace
