/*
 * Fills in one row of a chapter list and handles a press on it. Start reads the world from
 * GameState and the row from its sibling position, then picks texts, icon and colours from the
 * progress stored for the current mode. OnButtonClick writes the row's place back to GameState and
 * then, by mode, opens a dialog or loads a scene. The widget pointers are tested before use, so a
 * row may lack some of them.
 */
#include "menus/WorldItem.h"

#include <optional>

#include "content/GameState.h"
#include "content/SceneNames.h"
#include "content/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/SceneLoader.h"
#include "menus/MenuAudio.h"
#include "menus/ModeController.h"
#include "progress/ContinuePoint.h"
#include "progress/Prefs.h"
#include "progress/RandomProgressController.h"
#include "ui/DialogController.h"

// World 0 has an introduction at row 0, so its later rows already match their chapter numbers: p =
// 3 gives "Chapter 3". Elsewhere rows count from 0 and are shifted by one, so world 19 with p = 2
// gives "Psalm 3".
std::string WorldItem::ChapterName(int32_t world, int32_t p) {
    if (world == 0) return p == 0 ? "Introduction" : "Chapter " + std::to_string(p);
    if (world == 19) return "Psalm " + std::to_string(p + 1);
    return "Chapter " + std::to_string(p + 1);
}

void WorldItem::SetColorAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic) graphic->color = graphic->color.WithAlpha(alpha);
}

void WorldItem::ActivateBottomLine() {
    if (botLine) botLine->SetActive(true);
}

void WorldItem::SetName() {
    if (itemName) itemName->text = ChapterName(world, subWorld);
}

// The row must already stand at its final place among its siblings, because the index read here is
// kept as the chapter from then on.
void WorldItem::Start() {
    world = GameState::currentWorld;
    subWorld = gameObject()->GetSiblingIndex();
    // The handler holds a bare pointer to this row, so the row has to live as long as the button
    // can call it.
    if (button) button->onClick.Add([this] { OnButtonClick(); });
    if (itemNumber) itemNumber->text = std::to_string(world == 0 ? subWorld : subWorld + 1);
    int32_t n = Zenivo::Utils::GetNumLevels(world, subWorld);
    auto [u, v] = Prefs::GetUnlockedSubworldAndLevel(world);
    ModeType mode = ModeController::Current();
    if (mode == ModeType::CHAPTER) {
        auto* rp = RandomProgressController::instance();
        int32_t d = rp ? rp->DistinctDoneInChapterMode(world, subWorld) : 0;
        if (processText) processText->text = std::to_string(d) + "/" + std::to_string(n);
        // The chapter of the mode's place glows as the classic chapter in progress does.
        const std::optional<ContinuePoint::Verse> place = ContinuePoint::Place(ModeType::CHAPTER);
        // Testing d < n keeps a finished chapter from glowing even when the mode's place still
        // points at it.
        if (glow && d < n && place && place->world == world && place->subWorld == subWorld) {
            glow->SetActive(true);
        }
        if (d == n) {
            // Done, not disabled: the disc and the tick say so at full strength.
            if (play) {
                play->sprite = playDone;
                play->color = doneMarkColor;
            }
            if (itemNumberBack)
                itemNumberBack->color = goldColor.WithAlpha(itemNumberBack->color.a);
        }
    } else if (mode == ModeType::CLASSIC) {
        // With u = 3, rows 4 and up are locked, row 3 is in progress and rows 0 to 2 are done. The
        // second test keeps row 0 open whatever u is.
        if (subWorld > u && subWorld >= 1) {
            SetColorAlpha(itemName, 0.5f);
            SetColorAlpha(itemNumber, 0.5f);
            SetColorAlpha(itemNumberBack, 0.5f);
            // OnButtonClick does not test the lock itself, so this flag is what keeps a locked
            // chapter from opening.
            if (button) button->interactable = false;
            if (play) play->sprite = playUnactive;
            if (processText) {
                // The lock says it: the count is muted with the name, not a gold figure.
                processText->text = "0/" + std::to_string(n);
                // This has to follow the dimming above, since it copies the name's colour with the
                // alpha already halved.
                if (itemName) processText->color = itemName->color;
                processText->bold = false;
            }
        } else if (subWorld == u) {
            if (glow) glow->SetActive(true);
            if (processText) processText->text = std::to_string(v) + "/" + std::to_string(n);
        } else {
            if (processText) processText->text = std::to_string(n) + "/" + std::to_string(n);
            if (play) {
                play->sprite = playDone;
                play->color = doneMarkColor;
            }
            if (itemNumberBack) itemNumberBack->color = goldColor;
        }
    }
    SetName();
}

void WorldItem::OnButtonClick() {
    // The choice is stored before the mode is looked at, so it is set for the dialog as well as
    // for both scenes.
    GameState::currentWorld = world;
    GameState::currentSubWorld = subWorld;
    if (subWorldName) GameState::currentSubWorldName = subWorldName->text;
    switch (ModeController::Current()) {
        case ModeType::CHAPTER: {
            auto* rp = RandomProgressController::instance();
            // The count is taken afresh, so verses finished since Start decide between the dialog
            // and play.
            int32_t d = rp ? rp->DistinctDoneInChapterMode(world, subWorld) : 0;
            if (d == Zenivo::Utils::GetNumLevels(world, subWorld)) {
                if (DialogController* dialogs =
                        DialogController::Require("WorldItem: the reset question")) {
                    dialogs->ShowDialog(DialogType::ResetRandom, DialogShow::REPLACE_CURRENT);
                }
                MenuAudio::PlayButton();
            } else {
                Prefs::lastSceneVisited = std::string(SceneNames::SELECT_SUBWORLD);
                SceneLoader::LoadScene(SceneNames::MAIN, true);
                MenuAudio::PlayButton();
                MenuAudio::PlayGameMusic();
            }
            break;
        }
        case ModeType::CLASSIC:
            Prefs::lastSceneVisited = std::string(SceneNames::SELECT_LEVEL);
            Prefs::lastWorldVisited = world;
            Prefs::lastSubworldVisited = subWorld;
            SceneLoader::LoadScene(SceneNames::SELECT_LEVEL, true);
            MenuAudio::PlayButton();
            break;
        default:
            break;
    }
}
