/*
 * Runs one verse from choice to exit. Next picks the verse, loads its level and connects the verse
 * controller's callbacks, which fill the rows and put each new word on the wheel. Events from the
 * word region and the cells come back to OnWordComplete, which empties the wheel and asks for the
 * next word after a pause. When the verse controller reports the level complete, OnComplete
 * schedules the move to the preview scene. The chosen verse is shared through GameState, which the
 * wheel also reads, so it must be written before the level is loaded.
 */
#include "play/MainController.h"

#include <algorithm>
#include <vector>

#include "content/BookAbbrv.h"
#include "content/BookMakerEx.h"
#include "content/Const.h"
#include "content/GameState.h"
#include "content/SceneNames.h"
#include "content/Utils.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/SceneLoader.h"
#include "play/BatchIndicator.h"
#include "play/Cell.h"
#include "play/LineDrawer.h"
#include "play/LineWordEx.h"
#include "play/Pan.h"
#include "play/PlayActions.h"
#include "play/VerseEndFlourish.h"
#include "play/VerseInProgress.h"
#include "play/VerseStrip.h"
#include "play/WordRegionEx.h"
#include "progress/Prefs.h"
#include "progress/RandomProgressController.h"
#include "progress/Saturating.h"
#include "puzzle/VerseControllerEx.h"
#include "ui/Compliment.h"
#include "ui/Dialog.h"
#include "ui/DialogController.h"
#include "ui/Sound.h"

namespace {

// The undone levels of one subworld.
std::vector<int32_t> UndoneLevels(int32_t w, int32_t s, const MainController::Progress& p) {
    std::vector<int32_t> out;
    const int32_t n = Zenivo::Utils::GetNumLevels(w, s);
    for (int32_t l = 0; l < n; ++l) {
        if (!p.isDone({w, s, l})) out.push_back(l);
    }
    return out;
}

// Chapters of the book that still have at least one undone level, found from the counts alone
// without visiting the levels.
std::vector<int32_t> SubworldsWithUndone(int32_t w, const MainController::Progress& p) {
    std::vector<int32_t> out;
    const int32_t n = Zenivo::Utils::GetNumSubworlds(w);
    for (int32_t s = 0; s < n; ++s) {
        if (p.undoneInChapter(w, s) > 0) out.push_back(s);
    }
    return out;
}

// Needs a list with at least one entry, so ChooseVerse tests for an empty list before each call.
// The index relies on Range leaving out its upper bound.
int32_t Pick(const std::vector<int32_t>& from) {
    return from[engine::Random::Range(0, static_cast<int>(from.size()))];
}

}  // namespace

// The order of the three ids matters: OnDestroy removes them by position, each from the event it
// was added to.
void MainController::Awake() {
    BaseController::Awake();
    MakeCurrent(this);
    // A row done: by a hint (the word region) or when its last revealed letter lands (a cell).
    // An answered word has nothing left for the hint to sell until the next one is on the wheel.
    wordEventIds_ = {WordRegionEx::onWordComplete.Add([this] { OnWordComplete(); }),
                     Cell::onWordRevealed.Add([this] { OnWordComplete(); }),
                     WordRegionEx::onWordAnswered.Add([this] { SetHintButton(false); })};
    // Every found word and bought letter is kept as the verse in progress.
    rowsEventId_ =
        WordRegionEx::onRowsChanged.Add([](bool flush) { VerseInProgress::Store(flush); });
}

// The events belong to the classes and outlive this object, while the word handlers hold its
// pointer. A handler left behind would run on a destroyed controller when the next scene raises
// the event.
void MainController::OnDestroy() {
    WordRegionEx::onWordComplete.Remove(wordEventIds_[0]);
    Cell::onWordRevealed.Remove(wordEventIds_[1]);
    WordRegionEx::onWordAnswered.Remove(wordEventIds_[2]);
    WordRegionEx::onRowsChanged.Remove(rowsEventId_);
    ForgetCurrent(this);
}

// The mode decides how much of chosen survives. The classic mode returns it unchanged, even when
// it is already done. The chapter mode replaces the level, the book mode the chapter and level,
// and the Bible mode all three. An empty scope gives nullopt, which sends Next back to a menu.
std::optional<MainController::Verse> MainController::ChooseVerse(ModeType mode, Verse chosen,
                                                                 const Progress& progress) {
    Verse v = chosen;
    auto pickLevel = [&progress](Verse& at) {
        const auto levels = UndoneLevels(at.world, at.subWorld, progress);
        if (levels.empty()) return false;
        at.level = Pick(levels);
        return true;
    };
    switch (mode) {
        case ModeType::CLASSIC:
            break;
        case ModeType::CHAPTER:
            if (!pickLevel(v)) return std::nullopt;
            break;
        case ModeType::BOOK: {
            const auto subworlds = SubworldsWithUndone(v.world, progress);
            if (subworlds.empty()) return std::nullopt;
            v.subWorld = Pick(subworlds);
            if (!pickLevel(v)) return std::nullopt;
            break;
        }
        case ModeType::BIBLE: {
            std::vector<int32_t> worlds;
            // World 0 is the introduction, so the draw starts at 1. The upper limit is the smaller
            // of the two counts, which keeps the world below BOOK_COUNT.
            const int32_t count = std::min<int32_t>(Zenivo::Utils::GetNumWorlds(), BOOK_COUNT);
            for (int32_t w = 1; w < count; ++w) {
                if (progress.undoneInWorld(w) > 0) worlds.push_back(w);
            }
            if (worlds.empty()) return std::nullopt;
            v.world = Pick(worlds);
            const auto subworlds = SubworldsWithUndone(v.world, progress);
            // The book's count and the chapters' counts come from separate questions to the
            // progress. Should they disagree, this check ends the draw before Pick gets an empty
            // list.
            if (subworlds.empty()) return std::nullopt;
            v.subWorld = Pick(subworlds);
            if (!pickLevel(v)) return std::nullopt;
            break;
        }
    }
    return v;
}

std::string MainController::LevelName(int32_t world, int32_t subWorld, const GameLevel& level) {
    if (world == 0) return "Introduction";
    std::string name = std::string(BookAbbreviation(world)) + " " + std::to_string(subWorld + 1) +
                       " : " + std::to_string(level.firstVerseID + 1);
    // The stored ids count from 0 and the shown ones from 1. The second number appears only when
    // the level has text for a second verse, whatever its id holds.
    if (!level.secondVerse.empty()) name += " - " + std::to_string(level.secondVerseID + 1);
    return name;
}

void MainController::SyncVerseStrip() {
    // Reads the restored state, so it must run after the level is resumed or loaded. The last
    // entry of usedBatchIDs is the batch on screen, and the first loop stops before it. With {2,
    // 0, 1}, all words of batches 2 and 0 are revealed, while batch 1 adds only its found rows.
    // Writing the test as i + 1 < size also keeps an empty list from wrapping round.
    VerseStrip* strip = VerseStrip::instance();
    const VerseControllerEx* vc = VerseControllerEx::instance();
    if (!strip || !vc) return;
    // A resumed verse: the words of the batches already played, and the rows found in the one
    // on screen.
    for (size_t i = 0; i + 1 < vc->usedBatchIDs.size(); ++i) {
        const int id = vc->usedBatchIDs[i];
        if (id < 0 || id >= static_cast<int>(vc->batches.size())) continue;
        for (const std::string& word : vc->batches[static_cast<size_t>(id)]) strip->Reveal(word);
    }
    if (const WordRegionEx* region = WordRegionEx::instance()) {
        // Both limits are needed: rows from batchSize on are not part of the current batch, and
        // the list of lines may be shorter than batchSize.
        for (size_t i = 0; i < region->batchSize && i < region->ActiveLines().size(); ++i) {
            const LineWordEx* line = region->ActiveLines()[i];
            if (line->isShown) strip->Reveal(line->answer);
        }
    }
}

float MainController::WheelScale(int letters) {
    // Seven letters fill the whole wheel; each letter fewer takes a little off, down to two.
    const int n = std::clamp(letters, 2, 7);
    // Seven letters give 1.0, four give 1 - 0.07 * 3 = 0.79 and two give 0.65. Longer words stay
    // at 1.0 and shorter ones at 0.65 because of the clamp.
    return 1.0f - 0.07f * static_cast<float>(7 - n);
}

std::string MainController::TitleName(int32_t world, int32_t subWorld, const GameLevel& level) {
    // The range check also protects the lookup in names below, so a world outside the table reads
    // as the introduction.
    if (world <= 0 || world >= BOOK_COUNT) return "Introduction";
    // The builder's names say "Psalm" for one psalm.
    std::string name = std::string(BookMakerEx::names[static_cast<size_t>(world)]) + " " +
                       std::to_string(subWorld + 1) + ":" + std::to_string(level.firstVerseID + 1);
    if (!level.secondVerse.empty()) name += "\u2013" + std::to_string(level.secondVerseID + 1);
    return name;
}

std::string MainController::MenuScene(ModeType mode, int32_t world) {
    switch (mode) {
        case ModeType::CLASSIC:
            return world == 0 ? SceneNames::SELECT_WORLD : SceneNames::SELECT_LEVEL;
        case ModeType::CHAPTER:
            return SceneNames::SELECT_SUBWORLD;
        case ModeType::BOOK:
            return SceneNames::SELECT_WORLD;
        case ModeType::BIBLE:
            return SceneNames::SELECT_MODE;
    }
    // Reached only by a mode value that none of the cases names.
    return "";
}

// Must run before the level is resumed or loaded, so that the first batch and word find their
// callbacks set. The callbacks look up the region, wheel and controller when they are called
// instead of holding pointers, and those that find nothing skip their part.
void MainController::ConnectBatching() {
    VerseControllerEx* vc = VerseControllerEx::instance();
    if (!vc) return;
    vc->onLoadBatch = [](const std::vector<std::string>& words) {
        if (WordRegionEx* region = WordRegionEx::Require("MainEx: a batch")) region->Load(words);
        VerseControllerEx* batching = VerseControllerEx::instance();
        MainController* self = MainController::instance();
        if (batching && self && self->batchIndicator) {
            self->batchIndicator->Show(static_cast<int>(batching->usedBatchIDs.size()),
                                       static_cast<int>(batching->batches.size()));
        }
    };
    vc->onClearBatch = [] {
        if (WordRegionEx* region = WordRegionEx::Require("MainEx: a batch")) region->Clear();
    };
    vc->onNewWord = [](const std::string& pool, const std::string& word) {
        if (WordRegionEx* region = WordRegionEx::Require("MainEx: a new word")) {
            // Opens the row state for the new word before its row is marked and before the verse
            // in progress is stored.
            region->currentAnswered = false;
            // The row of the word on the wheel is marked.
            region->HighlightCurrentWord(word);
        }
        // The word on offer is part of the verse in progress (saved with the next flush).
        VerseInProgress::Store(false);
        MainController* self = MainController::instance();
        if (self && self->wheel) {
            // Sized before the letters are placed: their positions come from the wheel.
            const float scale = WheelScale(static_cast<int>(word.size()));
            self->wheel->SetLocalScale({scale, scale});
        }
        Pan* pan = Pan::Require("MainEx: a new word");
        // Without a wheel the function stops here, so the swipe input keeps its old positions and
        // the hint button keeps its state.
        if (!pan) return;
        pan->Load(pool, word);
        // The wheel's input follows the new letters, and the hint button comes back on.
        if (LineDrawer* input = LineDrawer::Require("MainEx: a new word")) {
            // Load makes a new list of positions for each word, so the input has to be given the
            // list again every time.
            input->SetLetterPositions(pan->letterPositions);
        }
        if (MainController::instance()) MainController::instance()->SetHintButton(true);
    };
    vc->isWordRevealed = [](const std::string& word) {
        return WordRegionEx::instance() && WordRegionEx::instance()->IsRevealed(word);
    };
    vc->onLevelComplete = [] {
        if (MainController::instance()) MainController::instance()->OnComplete();
    };
}

void MainController::Next() {
    if (hintCostText) hintCostText->text = std::to_string(Const::HINT_COST);

    // The three questions fall back when there is no progress controller: nothing is done, and the
    // undone counts are the full level counts. The random modes can then still draw a verse.
    const ModeType mode = RandomProgressController::CurrentMode();
    const RandomProgressController* rp = RandomProgressController::instance();
    Progress progress;
    progress.isDone = [rp, mode](const Verse& v) {
        return rp ? rp->IsVerseDone(mode, v.world, v.subWorld, v.level) : false;
    };
    progress.undoneInChapter = [rp, mode](int32_t w, int32_t s) {
        return rp ? rp->UndoneInChapter(mode, w, s) : Zenivo::Utils::GetNumLevels(w, s);
    };
    progress.undoneInWorld = [rp, mode](int32_t w) {
        return rp ? rp->UndoneInWorld(mode, w) : Zenivo::Utils::GetNumLevelsInWorld(w);
    };
    const Verse chosen{GameState::currentWorld, GameState::currentSubWorld,
                       GameState::currentLevel};
    std::optional<Verse> verse = ChooseVerse(mode, chosen, progress);
    // A random mode takes up its verse left in the middle first, when it is in the scope.
    if (auto pending = VerseInProgress::Pending(mode); verse && pending) {
        const Verse at{pending->world, pending->subWorld, pending->level};
        // The Bible mode accepts any book but the introduction, the book mode needs the same book,
        // and the chapter mode the same chapter too. With book 3, chapter 2 chosen, a verse left
        // in book 3, chapter 4 is taken up in the book mode but not in the chapter mode.
        const bool inScope = mode == ModeType::BIBLE
                                 ? at.world >= 1
                                 : at.world == chosen.world &&
                                       (mode == ModeType::BOOK || at.subWorld == chosen.subWorld);
        if (inScope && !progress.isDone(at)) verse = at;
    }
    // This also covers a verse left in the middle: it is considered only when the draw found
    // something undone, so a finished scope always goes back to the menu.
    if (!verse) {
        const std::string menu = MenuScene(mode, GameState::currentWorld);
        engine::Log::Warning("MainEx: every verse of this mode's scope is done; back to " + menu);
        LoadScene(menu);
        return;
    }
    world = verse->world;
    subWorld = verse->subWorld;
    level = verse->level;
    // The draw is written back because Pan::Load takes its world, subWorld and level from
    // GameState to find the stored wheel order. In the classic mode the values came from there
    // already.
    if (mode != ModeType::CLASSIC) {
        GameState::currentWorld = world;
        GameState::currentSubWorld = subWorld;
        GameState::currentLevel = level;
    }

    std::optional<GameLevel> loaded = Zenivo::Utils::Load(world, subWorld, level);
    if (!loaded) {
        engine::Log::Error("MainEx: no level " + std::to_string(world) + ":" +
                           std::to_string(subWorld) + ":" + std::to_string(level) + "; back to " +
                           MenuScene(mode, world));
        LoadScene(MenuScene(mode, world));
        return;
    }
    gameLevel = std::move(*loaded);

    ConnectBatching();
    if (VerseStrip::instance()) VerseStrip::instance()->Load(gameLevel);
    // Resume is tried first, and a fresh Load happens only when it returns false, so a verse left
    // in the middle keeps its found words.
    if (VerseControllerEx::instance() &&
        !VerseInProgress::Resume(world, subWorld, level, gameLevel)) {
        VerseControllerEx::instance()->Load(gameLevel);
    }
    SyncVerseStrip();

    // How to play opens once, on the player's first classic verse: the introduction, or the
    // verse of the day (played in the classic mode) when a new player starts with it. The
    // random modes leave it to the pause dialog's button.
    if (mode == ModeType::CLASSIC && !Prefs::introHelpShown.Get()) {
        // The help waits for the delay, but the flag below is set at once. Leaving the scene
        // before the dialog opens still uses up the single showing.
        Invoke("HowToPlay", NEXT_WORD_DELAY, [] { PlayActions::OpenHowToPlay(); });
        Prefs::introHelpShown = true;
    }
    if (engine::Text* title = levelNameText.Get()) {
        // The text is set before it is measured. The size then drops by 2 until the name fits or
        // the size is no longer above 30, so a name that is still too wide at that point stays as
        // it is.
        title->text = TitleName(world, subWorld, gameLevel);
        // A long book name takes a smaller size rather than running into the buttons.
        const float width = title->gameObject()->size().x;
        while (title->fontSize > 30 && title->PreferredWidth() > width) title->fontSize -= 2;
    }
}

void MainController::Update() {
    // The last test keeps one key press from doing two things: a press that a dialog has taken in
    // this frame must not open the pause dialog as well.
    if (engine::Input::BackKeyDown() && !PlayActions::IsDialogShowing() &&
        !Dialog::BackKeyTakenThisFrame()) {
        PlayActions::OpenPause();
    }
}

void MainController::SetHintButton(bool interactable) {
    if (hintButton) hintButton->interactable = interactable;
}

void MainController::OnWordComplete() {
    if (Pan* pan = Pan::Require("MainEx: a completed word")) {
        // Clear replaces the position list with an empty one, so the input is given the list after
        // it, not before.
        pan->Clear();
        if (LineDrawer* input = LineDrawer::Require("MainEx: a completed word")) {
            input->SetLetterPositions(pan->letterPositions);
        }
    }
    SetHintButton(false);
    // The verse's moment of success plays in the pause before the next word would come.
    if (verseEnd && VerseEndsWithThisWord()) {
        if (const WordRegionEx* region = WordRegionEx::instance()) {
            const std::vector<LineWordEx*>& lines = region->ActiveLines();
            // Only the rows of the current batch are passed on. The min keeps the end of the range
            // inside the list when batchSize is larger.
            verseEnd->Play({lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                               region->batchSize, lines.size()))});
        }
    }
    // The verse controller is looked up when the delay ends. If a word remains, onNewWord fills
    // the wheel and switches the hint button back on.
    Invoke("NextWord", NEXT_WORD_DELAY, [] {
        if (VerseControllerEx* vc = VerseControllerEx::Require("MainEx: the next word")) {
            vc->GetNewWord();
        }
    });
}

bool MainController::VerseEndsWithThisWord() {
    const VerseControllerEx* batching = VerseControllerEx::instance();
    const WordRegionEx* region = WordRegionEx::instance();
    // Fewer used batches than batches means that more words are still to come, however many rows
    // on screen are found.
    if (!batching || !region || batching->usedBatchIDs.size() < batching->batches.size())
        return false;
    const std::vector<LineWordEx*>& lines = region->ActiveLines();
    for (size_t i = 0; i < region->batchSize && i < lines.size(); ++i) {
        if (!lines[i]->isShown) return false;
    }
    // With an empty batch the loop finds no hidden row, so this test keeps it from counting as the
    // verse's end.
    return region->batchSize > 0;
}

void MainController::OnComplete() {
    // A second report of completion would otherwise schedule another exit and count the verse
    // twice.
    if (isGameComplete) return;
    isGameComplete = true;
    Invoke("LeaveForPreview", NEXT_WORD_DELAY, [this] { LeaveForPreview(); });
}

// The count is raised before the event, so its handlers read the new total, and the scene change
// is requested last.
void MainController::LeaveForPreview() {
    PlayActions::PlayWinSound();
    Prefs::versesFinished = Saturating::Add(Prefs::versesFinished, 1, Prefs::versesFinished.Key());
    onVerseFinished.Invoke();
    LoadScene(SceneNames::PREVIEW_VERSE);
}

void MainController::LoadScene(const std::string& name) {
    SceneLoader::LoadScene(name, true);
}
