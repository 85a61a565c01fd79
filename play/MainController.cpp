#include "play/MainController.h"

#include <algorithm>
#include <cctype>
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
#include "play/ExtraWord.h"
#include "play/LineDrawer.h"
#include "play/LineWordEx.h"
#include "play/Pan.h"
#include "play/PlayActions.h"
#include "play/VerseEndFlourish.h"
#include "play/VerseInProgress.h"
#include "play/VerseStrip.h"
#include "play/WordRegionEx.h"
#include "progress/ContinuePoint.h"
#include "progress/Prefs.h"
#include "progress/RandomProgressController.h"
#include "progress/Saturating.h"
#include "progress/Statistics.h"
#include "progress/UnitStarts.h"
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

void MainController::Awake() {
    BaseController::Awake();
    MakeCurrent(this);
    sessionEventId_ =
        session_.onChange.Add([this](const VerseSession::Change& c) { OnSessionChange(c); });
    // A spelled word's row is done when its last revealed letter lands.
    revealedEventId_ = Cell::onWordRevealed.Add([this] { OnWordComplete(); });
    if (WordRegionEx* region = WordRegionEx::instance()) region->Attach(&session_);
}

void MainController::OnDestroy() {
    session_.onChange.Remove(sessionEventId_);
    Cell::onWordRevealed.Remove(revealedEventId_);
    if (WordRegionEx* region = WordRegionEx::instance()) region->Attach(nullptr);
    ForgetCurrent(this);
}

void MainController::OnSessionChange(const VerseSession::Change& change) {
    using Kind = VerseSession::Change::Kind;
    WordRegionEx* region = WordRegionEx::instance();
    VerseStrip* strip = VerseStrip::instance();
    switch (change.kind) {
        case Kind::BatchShown:
            if (region) region->Load(session_.Batch());
            if (batchIndicator) batchIndicator->Show(change.row, change.letters);
            break;
        case Kind::BatchCleared:
            if (region) region->Clear();
            break;
        case Kind::WordOffered:
            OfferWord(change.word);
            break;
        case Kind::RowFound:
            if (change.restored) {
                if (region) region->RestoreRow(change.row, static_cast<int>(change.word.size()));
                break;
            }
            if (strip) strip->Reveal(change.word);
            // What is typed from now on is for the next word's wheel.
            if (LineDrawer* input = LineDrawer::instance()) input->HoldTypingForNextWheel();
            if (change.byHint) {
                // The hint's last letter: the word is complete at once (the debit that follows
                // flushes the store).
                VerseInProgress::Store(session_, false);
                OnWordComplete();
                if (region) region->CheckGameComplete();
                break;
            }
            // Answered: the hint has nothing left to sell until the next word is on the wheel.
            SetHintButton(false);
            if (region) region->RevealRow(change.row);
            Statistics::AddWordFound();  // before the flush below, which keeps it on disk
            VerseInProgress::Store(session_, true);
            break;
        case Kind::LetterRevealed:
            if (change.restored) {
                if (region) region->RestoreRow(change.row, change.letters);
                break;
            }
            if (region) region->HintRow(change.row);
            // The letter is kept with the verse; the debit that follows flushes the store.
            VerseInProgress::Store(session_, false);
            break;
        case Kind::ExtraWord:
            if (ExtraWord* extra = ExtraWord::Require("MainEx: an extra word")) {
                std::string upper = change.word;
                for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                extra->ProcessExtraWord(upper);
            }
            break;
        case Kind::VerseComplete:
            OnComplete();
            break;
    }
}

void MainController::OfferWord(const std::string& word) {
    if (WordRegionEx* region = WordRegionEx::instance()) {
        // The row of the word on the wheel is marked.
        region->HighlightCurrentWord(word);
    }
    // The word on offer is part of the verse in progress (saved with the next flush).
    VerseInProgress::Store(session_, false);
    if (wheel) {
        // Sized before the letters are placed: their positions come from the wheel.
        const float scale = WheelScale(static_cast<int>(word.size()));
        wheel->SetLocalScale({scale, scale});
    }
    Pan* pan = Pan::Require("MainEx: a new word");
    if (!pan) return;
    pan->Load(word, word);
    // The wheel's input follows the new letters, and the hint button comes back on.
    if (LineDrawer* input = LineDrawer::Require("MainEx: a new word")) {
        input->SetLetterPositions(pan->letterPositions);
    }
    SetHintButton(true);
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

MainController::Progress MainController::ModeProgress(ModeType mode) {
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
    return progress;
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
    VerseStrip* strip = VerseStrip::instance();
    if (!strip) return;
    // A resumed verse: the words of the batches already played, and the rows found in the one
    // on screen.
    for (const std::string& word : session_.FoundWords()) strip->Reveal(word);
}

float MainController::WheelScale(int letters) {
    // Seven letters fill the whole wheel; each letter fewer takes a little off, down to two (the
    // wheel stays large enough to fill its place over the controls).
    const int n = std::clamp(letters, 2, 7);
    return 1.0f - 0.04f * static_cast<float>(7 - n);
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

void MainController::Next() {
    if (hintCostText) hintCostText->text = std::to_string(Const::HINT_COST);

    const ModeType mode = RandomProgressController::CurrentMode();
    const Progress progress = ModeProgress(mode);
    const Verse chosen{GameState::currentWorld, GameState::currentSubWorld,
                       GameState::currentLevel};
    std::optional<Verse> verse = ChooseVerse(mode, chosen, progress);
    auto inScope = [mode, chosen](const Verse& at) {
        return mode == ModeType::BIBLE
                   ? at.world >= 1
                   : at.world == chosen.world &&
                         (mode == ModeType::BOOK || at.subWorld == chosen.subWorld);
    };
    // A random mode takes up its verse left in the middle first, when it is in the scope, then
    // the verse Home's Continue named.
    if (auto pending = VerseInProgress::Pending(mode); verse && pending) {
        const Verse at{pending->world, pending->subWorld, pending->level};
        if (inScope(at) && !progress.isDone(at)) verse = at;
    } else if (auto pinned = ContinuePoint::Pinned(mode); verse && pinned &&
                                                          mode != ModeType::CLASSIC) {
        const Verse at{pinned->world, pinned->subWorld, pinned->level};
        if (inScope(at) && !progress.isDone(at)) verse = at;
    }
    if (!verse) {
        const std::string menu = MenuScene(mode, GameState::currentWorld);
        engine::Log::Warning("MainEx: every verse of this mode's scope is done; back to " + menu);
        LoadScene(menu);
        return;
    }
    world = verse->world;
    subWorld = verse->subWorld;
    level = verse->level;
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
    // Home's Continue takes this verse up next time (and names no other pinned one).
    if (!ContinuePoint::held) {
        ContinuePoint::Started(mode, {world, subWorld, level});
        ContinuePoint::Unpin(mode);
        // The first day of this chapter, book and Bible in the mode, for their finishing cards.
        UnitStarts::Begin(mode, world, subWorld, Statistics::Today());
    }

    if (WordRegionEx* region = WordRegionEx::instance()) region->Attach(&session_);
    if (VerseStrip::instance()) VerseStrip::instance()->Load(gameLevel);
    if (!VerseInProgress::Resume(world, subWorld, level, gameLevel, session_)) {
        session_.Start(gameLevel);
    }
    SyncVerseStrip();

    // How to play opens once, on the player's first classic verse: the introduction, or the
    // verse of the day (played in the classic mode) when a new player starts with it. The
    // random modes leave it to the pause dialog's button.
    if (mode == ModeType::CLASSIC && !Prefs::introHelpShown.Get()) {
        Invoke("HowToPlay", NEXT_WORD_DELAY, [] { PlayActions::OpenHowToPlay(); });
        Prefs::introHelpShown = true;
    }
    if (engine::Text* title = levelNameText.Get()) {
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
        pan->Clear();
        if (LineDrawer* input = LineDrawer::Require("MainEx: a completed word")) {
            input->SetLetterPositions(pan->letterPositions);
        }
    }
    SetHintButton(false);
    // The verse's moment of success plays in the pause before the next word would come.
    if (verseEnd && session_.LastWordFound()) {
        if (const WordRegionEx* region = WordRegionEx::instance()) {
            const std::vector<LineWordEx*>& lines = region->ActiveLines();
            verseEnd->Play({lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                               region->batchSize, lines.size()))});
        }
    }
    Invoke("NextWord", NEXT_WORD_DELAY, [this] { session_.Next(); });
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
