/*
 * Runs the screen after a finished verse. Start copies the position, records the progress for the
 * daily verse or the current mode, pays for completed units, updates the milestones, saves, and
 * then builds the page texts. Update keeps the labels, heart and page in step with currentPage.
 * Next turns the page or leaves for the place NextTarget picks, and Menu leaves for MenuTarget's.
 * Later steps count what earlier ones recorded, so the order in Start matters.
 */
#include "menus/PreviewVerseController.h"

#include <algorithm>
#include <cctype>
#include <tuple>
#include <vector>

#include "content/BookAbbrv.h"
#include "content/BookMakerEx.h"
#include "content/GameState.h"
#include "content/SceneNames.h"
#include "content/Utils.h"
#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/storage/StorageSync.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "flow/SceneLoader.h"
#include "menus/CompletionDialog.h"
#include "menus/DailyVersePlay.h"
#include "menus/MenuAds.h"
#include "menus/MilestoneCounters.h"
#include "menus/MenuAudio.h"
#include "menus/MenuText.h"
#include "menus/ModeController.h"
#include "menus/NextUp.h"
#include "menus/SelectLevelController.h"
#include "play/CurrencyController.h"
#include "play/VerseInProgress.h"
#include "progress/CompletionRewards.h"
#include "progress/ContinuePoint.h"
#include "progress/DailyVerses.h"
#include "progress/Prefs.h"
#include "progress/RandomProgressController.h"
#include "progress/SecurePrefs.h"
#include "progress/Statistics.h"
#include "progress/UnitStarts.h"
#include "ui/Dialog.h"
#include "ui/DialogController.h"
#include "ui/MeaningDialog.h"
#include "ui/Toast.h"

namespace {

// The verse words of a verse text line: everything after its second space.
std::string VerseBody(const std::string& line) {
    // "John 11:35 Jesus wept." gives "Jesus wept."; with a single space only the first word is
    // dropped, and with none the line is returned whole.
    size_t first = line.find(' ');
    if (first == std::string::npos) return line;
    size_t second = line.find(' ', first + 1);
    if (second == std::string::npos) return line.substr(first + 1);
    return line.substr(second + 1);
}

}  // namespace

std::string PreviewVerseController::BuildPage(int32_t world, int32_t subWorld,
                                              const std::string& verseLine, int32_t verseId) {
    const std::string verse = VerseBody(verseLine);
    // ReferenceStart finds the end of the verse by this blank line, so the two newlines have to
    // stay between verse and reference.
    std::string body = verse + "\n\n";
    // The introduction has no chapter and verse numbers of its own to print, so its page returns
    // early with a fixed caption.
    if (world == 0) {
        return "<align=center>" + body +
               "</align><align=right><smallcaps>\u2014 Introduction</smallcaps></align>";
    }
    // A short verse is centred like the introduction; a long one reads as a paragraph.
    const std::string text =
        verse.size() <= SHORT_VERSE ? "<align=center>" + body + "</align>" : "     " + body;
    // The reference in small capitals with lining figures, the book named in full
    // ("JOHN 11:35").
    const std::string book(
        BookMakerEx::names[static_cast<size_t>(std::clamp(world, 1, BOOK_COUNT - 1))]);
    // Both numbers are stored from 0: subWorld 10 and verseId 34 print as 11:35.
    return text + "<align=right><smallcaps>\u2014 " + book + " " + std::to_string(subWorld + 1) +
           ":" + std::to_string(verseId + 1) + ", King James Version</smallcaps></align>";
}

// Builds plain text for the clipboard, without the layout tags BuildPage adds. For subWorld 10 and
// verseId 34 in a book it ends in "11:35 (KJV)".
std::string PreviewVerseController::ShareText(int32_t world, int32_t subWorld,
                                              const std::string& verseLine, int32_t verseId) {
    int32_t book = world, chapter = subWorld + 1, verse = verseId + 1;
    if (world == 0) {
        // The introduction's pages: Genesis 1:1 and Psalm 23:1.
        book = subWorld == 0 ? 1 : 19;
        chapter = subWorld == 0 ? 1 : 23;
        verse = 1;
    }
    // A book outside the name table leaves the name empty instead of reading past the end.
    const std::string name = book >= 0 && book < static_cast<int32_t>(BookMakerEx::names.size())
                                 ? std::string(BookMakerEx::names[book])
                                 : std::string();
    return VerseBody(verseLine) + " - " + name + " " + std::to_string(chapter) + ":" +
           std::to_string(verse) + " (KJV)";
}

// Moves the current position on to the following verse and raises the unlocked positions, which
// are written only when the new place is further on, so replaying an early verse loses nothing.
// Returns whether the world's last chapter was finished.
bool PreviewVerseController::RecordClassicProgress(int32_t world, int32_t subWorld, int32_t level) {
    int32_t count = Zenivo::Utils::GetNumLevels(world, subWorld);
    GameState::currentWorld = world;
    GameState::currentSubWorld = subWorld;
    // With 12 levels, level 4 leads to 5 in the same chapter, while level 11 wraps to 0 and the
    // next line moves to the next chapter. A chapter without levels gives 0 and also moves on.
    GameState::currentLevel = count > 0 ? (level + 1) % count : 0;
    if (level >= count - 1) GameState::currentSubWorld = subWorld + 1;
    const int32_t nextSub = GameState::currentSubWorld;
    const int32_t nextLevel = GameState::currentLevel;

    // The global position: the furthest unlocked classic level, in world, subworld, level order.
    auto global = std::make_tuple(int32_t{Prefs::unlockedWorld}, Prefs::unlockedSubWorld.Stored(),
                                  Prefs::unlockedLevel.Stored());
    // Tuples compare from the left, so world 2, chapter 0, level 0 is further than world 1,
    // chapter 30, level 5.
    bool globalForward = std::make_tuple(world, nextSub, nextLevel) > global;
    // The world's own position (this read also replaces the cached subworld and level).
    auto [storedSub, storedLevel] = Prefs::GetUnlockedSubworldAndLevel(world);
    // Judged apart from the global position: replaying an older book can move that book's place
    // while the global one stays.
    bool worldForward = std::make_pair(nextSub, nextLevel) > std::make_pair(storedSub, storedLevel);

    if (globalForward) {
        Prefs::unlockedWorld = world;
        Prefs::unlockedSubWorld = nextSub;
        Prefs::unlockedLevel = nextLevel;
    }
    if (worldForward) {
        // The setter below is passed only the world, so the position is put into GameState before
        // it is called.
        GameState::unlockedSubWorld = nextSub;
        GameState::unlockedLevel = nextLevel;
        Prefs::SetUnlockedSubworldAndLevel(world);
    } else {
        GameState::unlockedSubWorld = storedSub;
        GameState::unlockedLevel = storedLevel;
    }

    // Chapters count from 0, so in a book of 50 the next chapter becomes 50 only after the last
    // level of chapter 49. World 0 can be finished too, but is not recorded as a completed book.
    bool lastInWorld = nextSub >= Zenivo::Utils::GetNumSubworlds(world);
    if (lastInWorld && world != 0) Prefs::SetClassicWorldsCompleted(world);
    return lastInWorld;
}

void PreviewVerseController::Start() {
    // Copied first, because RecordClassicProgress moves GameState on to the next verse while this
    // screen still shows the finished one.
    world = GameState::currentWorld;
    subWorld = GameState::currentSubWorld;
    level = GameState::currentLevel;
    numLevels = Zenivo::Utils::GetNumLevels(world, subWorld);
    isVerseOfTheDay = DailyVersePlay::IsPlaying(world, subWorld, level);
    // Tested before the mode, so a verse of the day does not count towards the current mode's
    // progress.
    if (isVerseOfTheDay) {
        gameLevel = Zenivo::Utils::Load(world, subWorld, level);
        Statistics::AddDailyVerse();
        // The calendar's day: paid once, today's at the day's amount, an earlier one's less.
        const int32_t day = DailyVersePlay::PlayingDay();
        const int32_t today = Statistics::Today();
        Pay(DailyVerses::Complete(day, today, dailyVerseReward, pastDailyVerseReward),
            day == today ? "Verse of the day" : "Day filled");
    } else if (ModeController::Current() != ModeType::CLASSIC) {
        if (RandomProgressController::instance()) {
            // Saved before PayCompletions runs, which counts the done verses and has to find this
            // one among them.
            RandomProgressController::instance()->SaveDoneVerse(world, subWorld, level);
        }
        gameLevel = Zenivo::Utils::Load(world, subWorld, level);
    } else {
        gameLevel = Zenivo::Utils::Load(world, subWorld, level);
        isLastLevelInWorld = RecordClassicProgress(world, subWorld, level);
        // Home's Continue leads to the verse after this one.
        ContinuePoint::SetPlace(ModeType::CLASSIC, {GameState::currentWorld,
                                                    GameState::currentSubWorld,
                                                    GameState::currentLevel});
    }
    // A level that did not load counts as one page, so Next leaves at the first press.
    numPages = gameLevel && gameLevel->IsTwoVerse() ? 2 : 1;
    if (world > 0) chapterVerses_ = CompletionDialog::ChapterVerses(world, subWorld);
    // Recorded as finished: the verse is no longer in progress.
    VerseInProgress::Forget(world, subWorld, level);
    // Needs the level, its count and the recorded progress from the steps above.
    PayCompletions();
    // The books, divisions, the Bible and the month as they now stand.
    MilestoneCounters::Update(Statistics::Today());
    // Comes after the payments and the milestones, so this save covers them too.
    SecurePrefs::Save();
    // Once there is progress to lose, the browser is asked to keep the saves.
    engine::StorageSync::AskToKeep();
    ParseVerses();
}

void PreviewVerseController::Pay(int32_t amount, const std::string& why) {
    // An amount of zero or less passes without a credit or a toast.
    if (amount <= 0) return;
    CurrencyController::CreditBalance(amount);
    paid += amount;
    if (Toast::instance()) {
        Toast::instance()->ShowMessage(why + ": +" + std::to_string(amount) + " coins", 2.5f);
    }
}

// Works out which of chapter, book and Bible this verse completed under the current mode, claims
// the reward of each, credits the sum once and schedules a single card for it.
void PreviewVerseController::PayCompletions() {
    // A verse of the day and the Introduction complete no unit.
    if (isVerseOfTheDay || world <= 0 || !gameLevel) return;
    const ModeType mode = ModeController::Current();
    const RandomProgressController* rp = RandomProgressController::instance();
    // The two lambdas below use rp without a test; the classic branch does not call them, so it
    // can go on without the controller.
    if (mode != ModeType::CLASSIC && !rp) return;
    const int32_t worlds = Zenivo::Utils::GetNumWorlds();
    const int32_t chapters = Zenivo::Utils::GetNumSubworlds(world);
    // Counts distinct verses, so one played twice does not bring the chapter nearer its end.
    auto chapterDone = [rp](int32_t w, int32_t s) {
        return rp->DistinctDoneInChapterMode(w, s) >= Zenivo::Utils::GetNumLevels(w, s);
    };
    auto bookDone = [rp](int32_t w) {
        return rp->DistinctDoneInBookMode(w) >= Zenivo::Utils::GetNumLevelsInWorld(w);
    };
    bool chapter = false, book = false, bible = false;
    switch (mode) {
        case ModeType::CLASSIC: {
            // Classic play is judged by position, not by a count: in a chapter of 12, finishing
            // level 11 completes it.
            chapter = level == numLevels - 1;
            book = isLastLevelInWorld;
            if (book) {
                int32_t completed = 0;
                // World 0 is left out here, to match the worlds - 1 books compared with below.
                for (const std::string& w : Prefs::GetClassicWorldsCompleted()) completed += w != "0";
                bible = completed >= worlds - 1;
            }
            break;
        }
        case ModeType::CHAPTER:
            chapter = chapterDone(world, subWorld);
            book = chapter;
            // The book can be complete only if this chapter is, so the scan starts from that
            // answer and stops at the first unfinished chapter. The Bible scan below narrows in
            // the same way from the book.
            for (int32_t s = 0; book && s < chapters; ++s) book = chapterDone(world, s);
            bible = book;
            for (int32_t w = 1; bible && w < worlds; ++w) {
                for (int32_t s = 0; bible && s < Zenivo::Utils::GetNumSubworlds(w); ++s) {
                    bible = chapterDone(w, s);
                }
            }
            break;
        case ModeType::BOOK:
            // The book mode draws its verses from the whole book; a chapter pays when its
            // last verse is drawn, as the classic and chapter modes pay theirs.
            chapter = rp->UndoneInChapter(ModeType::BOOK, world, subWorld) == 0;
            book = bookDone(world);
            bible = book;
            for (int32_t w = 1; bible && w < worlds; ++w) bible = bookDone(w);
            break;
        case ModeType::BIBLE:
            // The same threshold as in NextTarget; the two have to agree, or the reward and the
            // way on would fall at different verses.
            bible = rp->DistinctDoneInBibleMode() >= Zenivo::Utils::GetTotalNumLevels() - 2;
            break;
    }
    // Each unit pays once per mode; the card of the largest one paid now tells them all.
    const int32_t before = CurrencyController::GetBalance();
    const int32_t today = Statistics::Today();
    using Kind = CompletionDialog::Kind;
    CompletionDialog::Completion card;
    card.mode = mode;
    card.world = world;
    card.subWorld = subWorld;
    // Read before the credit, so it leaves out the coins the card reports.
    card.balanceBefore = before;
    bool any = false;
    // The claims run from small to large: coins add up, while kind, verses and days are
    // overwritten. If a chapter paid 10 and its book 50, the card would be a Book card with 60
    // coins.
    if (chapter) {
        // A claim of 0 skips the block, so a unit that pays nothing now does not appear on the
        // card.
        if (const int32_t coins = CompletionRewards::ClaimChapter(mode, world, subWorld)) {
            card.kind = Kind::Chapter;
            card.coins += coins;
            card.verses = CompletionDialog::ChapterVerses(world, subWorld);
            card.days = UnitStarts::ChapterDays(mode, world, subWorld, today);
            any = true;
        }
    }
    if (book) {
        if (const int32_t coins = CompletionRewards::ClaimBook(mode, world, chapters)) {
            card.kind = Kind::Book;
            card.coins += coins;
            card.verses = CompletionDialog::BookVerses(world);
            card.days = UnitStarts::BookDays(mode, world, today);
            any = true;
        }
    }
    if (bible) {
        if (const int32_t coins = CompletionRewards::ClaimBible(mode)) {
            card.kind = Kind::Bible;
            card.coins += coins;
            // Reset first, as the loop adds to it and a book claimed above has already set it.
            card.verses = 0;
            for (int32_t w = 1; w < worlds; ++w) card.verses += CompletionDialog::BookVerses(w);
            card.days = UnitStarts::BibleDays(mode, today);
            any = true;
        }
    }
    if (!any) return;
    // Credited now and not when the card opens, so leaving the screen during the delay does not
    // lose the coins. It bypasses Pay, so no toast shows.
    CurrencyController::CreditBalance(card.coins);
    paid += card.coins;
    // Kept in a member because the local card is gone when the delayed call runs.
    completion = card;
    // The card comes up once the preview has faded in.
    Invoke("Completion", COMPLETION_DELAY, [this] {
        if (completion) CompletionDialog::Open(*completion);
    });
}

void PreviewVerseController::ParseVerses() {
    if (!gameLevel) return;
    firstVerse = BuildPage(world, subWorld, gameLevel->firstVerse, gameLevel->firstVerseID);
    if (numPages == 2) {
        secondVerse = BuildPage(world, subWorld, gameLevel->secondVerse, gameLevel->secondVerseID);
    }
}

// Builds the line naming the place of a page. The Introduction is counted by its subworlds, so
// subWorld 1 of 2 reads "verse 2 of 2"; in a book the verse id is used, 34 reading as 35.
std::string PreviewVerseController::PlaceLine(int32_t page) const {
    if (!gameLevel) return "";
    if (world == 0) {
        return "Introduction - verse " + std::to_string(subWorld + 1) + " of " +
               std::to_string(Zenivo::Utils::GetNumSubworlds(0));
    }
    // Page 2 takes the second verse only on a level that has two; otherwise the first is used.
    const int32_t verse =
        (page >= 2 && numPages == 2 ? gameLevel->secondVerseID : gameLevel->firstVerseID) + 1;
    return SelectLevelController::Title(world, subWorld) + " - verse " + std::to_string(verse) +
           " of " + std::to_string(chapterVerses_);
}

void PreviewVerseController::Update() {
    if (pageText) {
        // Clamped, so a page number outside the range still names a real verse.
        const std::string line = PlaceLine(std::clamp(currentPage, 1, numPages));
        // Compared first, so the label is fitted again only when its text changes and not on every
        // frame.
        if (pageText->text != line) {
            pageText->text = line;
            MenuText::FitWidth(pageText, MIN_PLACE_SIZE);
        }
    }
    // Without the last test, a press that closes a dialog in this frame would also leave the
    // screen.
    if (engine::Input::BackKeyDown() && !DialogController::AnyDialogShowing() &&
        !Dialog::BackKeyTakenThisFrame()) {
        MenuClick();
        return;
    }
    // Favourites are looked up only when the page changes, as each page may show a different
    // verse.
    if (heartPage_ != currentPage && gameLevel) {
        heartPage_ = currentPage;
        shownKept = Favourites::Has(ShownVerse());
    }
    if (heartIcon) heartIcon->color = shownKept ? keptColor : notKeptColor;
    if (currentPage == 1) {
        if (prevBtn) prevBtn->interactable = false;
        ShowPage(firstVerse);
    } else if (currentPage >= 2) {
        if (prevBtn) prevBtn->interactable = true;
        ShowPage(secondVerse);
    }
}

// Puts a page in the label at the largest size that fits. The label's own size is remembered on
// the first call, so a short page after a long one starts again from full size and not from the
// reduced one.
void PreviewVerseController::ShowPage(const std::string& page) {
    // An unchanged page is skipped, but not before the full size is known, so the first call gets
    // through even if the label already holds the text.
    if (!verseText || (verseText->text == page && fullFontSize_ > 0)) return;
    if (fullFontSize_ <= 0) fullFontSize_ = verseText->fontSize;
    MenuText::SetFitHeight(verseText, page, fullFontSize_, MIN_VERSE_SIZE);
}

void PreviewVerseController::PrevClick() {
    // The lower bound is kept by Update, which disables the button on page 1.
    currentPage = currentPage - 1;
}

// Picks where Next leads: on to the play scene while the unit has verses left, otherwise to a
// menu. The remember flag tells NextClick whether to store the target as the scene to reopen.
std::string PreviewVerseController::NextTarget(bool& remember) const {
    auto* rp = RandomProgressController::instance();
    remember = false;
    if (isVerseOfTheDay) return SceneNames::HOME;
    std::string menu;
    bool more = false;
    switch (ModeController::Current()) {
        case ModeType::CLASSIC:
            // With 12 levels, levels 0 to 10 go on to play and level 11 goes to the chapter list,
            // or to the book list when it ended the world.
            if (level < numLevels - 1) return SceneNames::MAIN;
            if (isLastLevelInWorld) return SceneNames::SELECT_WORLD;
            remember = true;
            return SceneNames::SELECT_SUBWORLD;
        case ModeType::CHAPTER:
            // Without a progress controller this stays false, so Next goes to the menu instead of
            // into play.
            more = rp && rp->DistinctDoneInChapterMode(world, subWorld) < numLevels;
            menu = SceneNames::SELECT_SUBWORLD;
            break;
        case ModeType::BOOK:
            more = rp && rp->DistinctDoneInBookMode(world) <
                             Zenivo::Utils::GetNumLevelsInWorld(world);
            menu = SceneNames::SELECT_WORLD;
            break;
        case ModeType::BIBLE:
            more =
                rp && rp->DistinctDoneInBibleMode() < Zenivo::Utils::GetTotalNumLevels() - 2;
            menu = SceneNames::SELECT_MODE;
            break;
    }
    if (more) return SceneNames::MAIN;
    remember = true;
    return menu;
}

void PreviewVerseController::NextClick() {
    // On a level of two verses the first press only turns the page, with no advert and no click
    // sound.
    if (currentPage < numPages) {
        currentPage = currentPage + 1;
        return;
    }
    if (currentPage > numPages) return;
    MenuAds::ShowInsterstitial();
    MenuAudio::PlayButton();
    bool remember = false;
    std::string target = NextTarget(remember);
    if (remember) Remember(target);
    // Marked before the load, so the mark is in place when the list scene looks for it.
    MarkNextUp(target);
    SceneLoader::LoadScene(target, true);
    // The next verse comes with a new track.
    if (target == SceneNames::MAIN) MenuAudio::PlayGameMusic();
}

void PreviewVerseController::MarkNextUp(const std::string& target) const {
    // Drops a mark left from an earlier verse that no list has taken, whichever way this call
    // returns.
    NextUp::Clear();
    if (isVerseOfTheDay) return;
    const ModeType mode = ModeController::Current();
    const RandomProgressController* rp = RandomProgressController::instance();
    const int32_t worlds = Zenivo::Utils::GetNumWorlds();
    if (target == SceneNames::SELECT_SUBWORLD) {
        const int32_t chapters = Zenivo::Utils::GetNumSubworlds(world);
        if (mode == ModeType::CLASSIC) {
            // After the last chapter there is no next one to mark.
            if (subWorld + 1 < chapters) NextUp::Chapter(world, subWorld + 1);
            return;
        }
        // The chapter mode: the next chapter of the book with verses left.
        for (int32_t i = 1; rp && i < chapters; ++i) {
            // Wraps round the book: with 5 chapters, from chapter 3 it tries 4, 0, 1 and 2. The
            // chapter just played is not tried.
            const int32_t s = (subWorld + i) % chapters;
            if (rp->UndoneInChapter(mode, world, s) > 0) {
                NextUp::Chapter(world, s);
                return;
            }
        }
        return;
    }
    // Only the two list scenes take a mark; going to play or to the mode menu leaves none.
    if (target != SceneNames::SELECT_WORLD || worlds < 2) return;
    if (mode == ModeType::CLASSIC) {
        // After the Introduction, Genesis; after a book, the next one.
        if (world + 1 < worlds) NextUp::Book(world + 1);
        return;
    }
    // The book mode: the next book with verses left.
    for (int32_t i = 1; rp && i < worlds - 1; ++i) {
        // Keeps to books 1 to worlds - 1 and so skips the Introduction. With 67 worlds, book 65
        // leads to 1 + 65 % 66 = 66, and book 66 to 1 + 66 % 66 = 1.
        const int32_t w = 1 + (world - 1 + i) % (worlds - 1);
        if (rp->UndoneInWorld(mode, w) > 0) {
            NextUp::Book(w);
            return;
        }
    }
}

std::string PreviewVerseController::MenuTarget() const {
    if (isVerseOfTheDay) return SceneNames::HOME;
    switch (ModeController::Current()) {
        case ModeType::CLASSIC:
            // After a chapter's last verse its level list has no next verse to offer, so the
            // chapter list opens instead.
            return numLevels == level + 1 ? SceneNames::SELECT_SUBWORLD : SceneNames::SELECT_LEVEL;
        case ModeType::CHAPTER:
            return SceneNames::SELECT_SUBWORLD;
        case ModeType::BOOK:
            return SceneNames::SELECT_WORLD;
        case ModeType::BIBLE:
            return SceneNames::SELECT_MODE;
    }
    return SceneNames::SELECT_MODE;
}

void PreviewVerseController::MenuClick() {
    MenuAudio::PlayButton();
    std::string target = MenuTarget();
    // Stored for whatever target comes up, while NextClick does so only when NextTarget asks for
    // it.
    Remember(target);
    SceneLoader::LoadScene(target, true);
}

int PreviewVerseController::ReferenceStart() const {
    // The page is the verse, a blank line and the reference ("\u2014 GENESIS 1:1, King James
    // Version"), which may wrap onto more than one line: it starts after the last blank line.
    const std::vector<engine::TextLayout::Line>& lines = verseText->Lines();
    // Searched from the end, so a reference wrapped onto two lines is still found whole: for two
    // verse lines, a blank one and two reference lines it returns 3.
    for (int i = static_cast<int>(lines.size()) - 1; i >= 0; --i) {
        // A line of nothing but spaces counts as blank too.
        if (lines[static_cast<size_t>(i)].text.find_first_not_of(' ') == std::string::npos) {
            return i + 1;
        }
    }
    // With no blank line, the last line is taken as the reference.
    return static_cast<int>(lines.size()) - 1;
}

// Opens the meaning of the tapped word and returns true only if that dialog came up. Taps on the
// reference are refused by line number.
bool PreviewVerseController::VerseTap(engine::Vec2 at) {
    if (!verseText || DialogController::AnyDialogShowing()) return false;
    int line = -1;
    const std::string word = verseText->WordAt(at, &line);
    // The tests run from left to right, so Show is called only for a real word above the
    // reference.
    return !word.empty() && line < ReferenceStart() &&
           MeaningDialog::Show(word, LevelAddress{world, subWorld, level}) != nullptr;
}

void PreviewVerseController::CopyClick() {
    MenuAudio::PlayButton();
    if (!gameLevel) return;
    const bool second = currentPage >= 2 && numPages == 2;
    // Built from the level's own line and not from the label, whose text carries layout tags.
    const std::string text =
        ShareText(world, subWorld, second ? gameLevel->secondVerse : gameLevel->firstVerse,
                  second ? gameLevel->secondVerseID : gameLevel->firstVerseID);
    const bool copied = engine::Clipboard::SetText(text);
    if (Toast::instance()) {
        Toast::instance()->ShowMessage(copied ? "Verse copied" : "The verse could not be copied",
                                       2);
    }
}

Favourites::Verse PreviewVerseController::ShownVerse() const {
    const bool second = currentPage >= 2 && numPages == 2 && gameLevel;
    // Without a level the verse is 0, which names nothing real, so callers check gameLevel first.
    const int32_t verse = !gameLevel ? 0 : second ? gameLevel->secondVerseID : gameLevel->firstVerseID;
    return Favourites::Verse{world, subWorld, level, verse};
}

void PreviewVerseController::HeartClick() {
    MenuAudio::PlayButton();
    // Verses of the Introduction cannot be kept.
    if (!gameLevel || world <= 0) return;
    shownKept = Favourites::Toggle(ShownVerse());
    // Marks the heart as current for this page, so Update does not look it up again.
    heartPage_ = currentPage;
    SecurePrefs::Save();
    if (Toast::instance()) {
        Toast::instance()->ShowMessage(shownKept ? "Kept in My verses" : "Taken from My verses", 2);
    }
}

void PreviewVerseController::Remember(const std::string& target) const {
    Prefs::lastSceneVisited = target;
    // A restart reopens the menu of this book (and chapter), whichever way the player came in.
    if (target == SceneNames::SELECT_SUBWORLD || target == SceneNames::SELECT_LEVEL) {
        Prefs::lastWorldVisited = world;
    }
    // The chapter matters only to the level list; the chapter list needs just the book.
    if (target == SceneNames::SELECT_LEVEL) Prefs::lastSubworldVisited = subWorld;
}

void PreviewVerseController::LeaderboardClick() {
    MenuAudio::PlayButton();
}
