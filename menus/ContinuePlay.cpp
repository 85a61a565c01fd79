/*
 * Decides which verse Home's button starts, and starts it. Find sends a new player to the
 * Introduction, tries Random when the last mode was a random one, and falls back on Classic when
 * Random has nothing to offer. Each route ends in Make, which adds the display name. Start then
 * writes the target into the shared game state and preferences before it asks for the play scene.
 */
#include "menus/ContinuePlay.h"

#include <algorithm>

#include "content/GameState.h"
#include "content/SceneNames.h"
#include "content/Utils.h"
#include "flow/SceneLoader.h"
#include "menus/MenuAudio.h"
#include "menus/ModeController.h"
#include "play/MainController.h"
#include "play/VerseInProgress.h"
#include "progress/Prefs.h"
#include "progress/RandomProgressController.h"

namespace {

using Verse = ContinuePoint::Verse;

// Tests from the outside in, so chapter and level counts are asked only for a world and chapter
// already known to be in range.
bool Exists(const Verse& v) {
    return v.world >= 0 && v.world < Zenivo::Utils::GetNumWorlds() && v.subWorld >= 0 &&
           v.subWorld < Zenivo::Utils::GetNumSubworlds(v.world) && v.level >= 0 &&
           v.level < Zenivo::Utils::GetNumLevels(v.world, v.subWorld);
}

}  // namespace

bool ContinuePlay::FirstLaunch() {
    return !ContinuePoint::Any() && Prefs::versesFinished.Get() == 0;
}

ContinuePlay::Target ContinuePlay::Introduction() {
    return Make(ModeType::CLASSIC, {0, 0, 0});
}

ContinuePlay::Target ContinuePlay::Find() {
    if (FirstLaunch()) return Introduction();
    const ModeType mode = ContinuePoint::LastMode();
    if (mode != ModeType::CLASSIC) {
        if (auto target = Random(mode)) return *target;
    }
    return Classic();
}

ContinuePlay::Target ContinuePlay::Classic() {
    // The place, or for a save from before it was kept, the furthest unlocked level.
    Verse v = ContinuePoint::Place(ModeType::CLASSIC)
                  .value_or(Verse{int32_t{Prefs::unlockedWorld}, Prefs::unlockedSubWorld.Stored(),
                                  Prefs::unlockedLevel.Stored()});
    const int32_t worlds = Zenivo::Utils::GetNumWorlds();
    // Past a world's last chapter: the next book's first verse (after Revelation, Genesis).
    if (v.world < 0) v = {0, 0, 0};
    // A chapter index past the end moves on to the next world: in a world of 50 chapters, index 50
    // becomes the first verse of the world after it. Worlds without chapters are skipped the same
    // way.
    while (v.world < worlds && v.subWorld >= Zenivo::Utils::GetNumSubworlds(v.world)) {
        v = {v.world + 1, 0, 0};
    }
    if (v.world >= worlds) v = {worlds > 1 ? 1 : 0, 0, 0};
    // A level that does not exist drops to the chapter's first; if that fails too, as with a
    // negative chapter, the Introduction is used.
    if (!Exists(v)) v.level = 0;
    if (!Exists(v)) v = {0, 0, 0};
    return Make(ModeType::CLASSIC, v);
}

// Tries the candidates from most to least specific: the verse in progress, the pinned one, the
// place last started, then a fresh draw. Each of the first three must still be open, and the
// result is empty when no verse can be drawn.
std::optional<ContinuePlay::Target> ContinuePlay::Random(ModeType mode) {
    if (!RandomProgressController::instance()) return std::nullopt;
    const MainController::Progress progress = MainController::ModeProgress(mode);
    // Open means that the verse exists, is not in the Introduction and is not yet done in this
    // mode.
    auto open = [&progress](const Verse& v) {
        return Exists(v) && v.world >= 1 &&
               !progress.isDone(MainController::Verse{v.world, v.subWorld, v.level});
    };
    if (auto pending = VerseInProgress::Pending(mode)) {
        const Verse v{pending->world, pending->subWorld, pending->level};
        if (open(v)) return Make(mode, v);
    }
    if (auto pinned = ContinuePoint::Pinned(mode); pinned && open(*pinned)) {
        return Make(mode, *pinned);
    }
    // The verse last started, when it was left unfinished.
    const Verse place = ContinuePoint::Place(mode).value_or(Verse{1, 0, 0});
    if (open(place)) return Make(mode, place);

    // A verse drawn from the scope last played, or the next one with verses left.
    const int32_t worlds = Zenivo::Utils::GetNumWorlds();
    if (worlds < 2) return std::nullopt;
    const int32_t startWorld = place.world >= 1 && place.world < worlds ? place.world : 1;
    std::optional<MainController::Verse> drawn;
    if (mode == ModeType::BIBLE) {
        drawn = MainController::ChooseVerse(mode, {1, 0, 0}, progress);
    } else {
        for (int32_t i = 0; i < worlds - 1 && !drawn; ++i) {
            // Walks the worlds from 1 up in a ring, beginning with startWorld and meeting each
            // once. With 67 worlds and a start at 66, the first step gives 66 and the next wraps
            // to 1, never touching world 0.
            const int32_t w = 1 + (startWorld - 1 + i) % (worlds - 1);
            if (progress.undoneInWorld(w) <= 0) continue;
            if (mode == ModeType::BOOK) {
                drawn = MainController::ChooseVerse(mode, {w, 0, 0}, progress);
                continue;
            }
            const int32_t chapters = Zenivo::Utils::GetNumSubworlds(w);
            // The book of the place starts at the place's own chapter, later books at their first.
            // A chapter index past the end is capped at the count, so the inner loop has nothing
            // to do.
            const int32_t first = w == startWorld ? std::min(place.subWorld, chapters) : 0;
            for (int32_t s = first; s < chapters && !drawn; ++s) {
                if (progress.undoneInChapter(w, s) > 0) {
                    drawn = MainController::ChooseVerse(mode, {w, s, 0}, progress);
                }
            }
        }
        // The chapters before the place in its own book come last.
        if (!drawn && mode == ModeType::CHAPTER) {
            // If the place was chapter index 5, the pass above tried that book from 5 on and then
            // the other books; this one picks up 0 to 4.
            for (int32_t s = 0; s < place.subWorld && !drawn; ++s) {
                if (progress.undoneInChapter(startWorld, s) > 0) {
                    drawn = MainController::ChooseVerse(mode, {startWorld, s, 0}, progress);
                }
            }
        }
    }
    if (!drawn) return std::nullopt;
    const Verse v{drawn->world, drawn->subWorld, drawn->level};
    // Pinning the draw makes the next Find return the same verse while it stays open, instead of
    // drawing another each time Home starts.
    ContinuePoint::Pin(mode, v);
    return Make(mode, v);
}

ContinuePlay::Target ContinuePlay::Make(ModeType mode, const Verse& verse) {
    Target target{mode, verse, "Introduction"};
    if (verse.world >= 1) {
        if (auto level = Zenivo::Utils::Load(verse.world, verse.subWorld, verse.level)) {
            target.name = MainController::TitleName(verse.world, verse.subWorld, *level);
        } else {
            // A level that fails to load is named from an empty one, so the target still has a
            // title.
            target.name = MainController::TitleName(verse.world, verse.subWorld, GameLevel{});
        }
    }
    return target;
}

std::string ContinuePlay::Caption(const Target& target) {
    if (target.mode == ModeType::CLASSIC) return target.name;
    return target.name + " \u00b7 " + ModeController::Name(target.mode);
}

void ContinuePlay::Start(const Target& target) {
    ModeController::Set(target.mode);
    Prefs::lastModeUsed = static_cast<int32_t>(target.mode);
    GameState::currentWorld = target.verse.world;
    GameState::currentSubWorld = target.verse.subWorld;
    GameState::currentLevel = target.verse.level;
    // Keeps the verse as this mode's pinned choice, so Find can offer it again if it is left
    // unfinished.
    if (target.mode != ModeType::CLASSIC) ContinuePoint::Pin(target.mode, target.verse);
    // A restart reopens Home, whose Continue takes the verse up again in one tap; the book and
    // chapter are remembered for the menus.
    Prefs::lastSceneVisited = std::string(SceneNames::HOME);
    Prefs::lastWorldVisited = target.verse.world;
    // Random modes leave the remembered chapter as it was, although the remembered world changes
    // in every mode.
    if (target.mode == ModeType::CLASSIC) Prefs::lastSubworldVisited = target.verse.subWorld;
    // Loading by name, not by index, is what lets the step before the play scene run.
    SceneLoader::LoadScene(SceneNames::MAIN, true);
    MenuAudio::PlayGameMusic();
}
