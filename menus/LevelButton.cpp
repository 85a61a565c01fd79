/*
 * Turns a grid position into a playable verse. On start the button combines the chapter held in
 * GameState with its own sibling index, loads that level for the label and compares its address
 * with the unlocked position to choose its look. A press then only has to store the level, since
 * the world and chapter are already current.
 */
#include "menus/LevelButton.h"

#include "content/GameState.h"
#include "content/SceneNames.h"
#include "content/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/SceneLoader.h"
#include "menus/MenuAudio.h"
#include "progress/Prefs.h"

std::string LevelButton::Label(const GameLevel& level) {
    // Verse ids count from 0 and labels from 1: ids 4 and 5 give "5–6", and id 4 without a second
    // verse gives "5".
    std::string label = std::to_string(level.firstVerseID + 1);
    // An en dash joins the two verses of a range.
    if (!level.secondVerse.empty()) label += "\u2013" + std::to_string(level.secondVerseID + 1);
    return label;
}

// Compares chapter first, then level. With (2, 5) unlocked, all of chapter 1 and level 4 of
// chapter 2 are solved, level 5 is current, and level 6 and all of chapter 3 are locked.
LevelButton::State LevelButton::StateOf(int32_t subWorld, int32_t level, int32_t u, int32_t v) {
    if (subWorld < u || (subWorld == u && level < v)) return State::Solved;
    if (subWorld == u && level == v) return State::Current;
    return State::Locked;
}

void LevelButton::Start() {
    world = GameState::currentWorld;
    subWorld = GameState::currentSubWorld;
    // The order of the buttons in the grid decides their levels, so any extra sibling placed
    // before them would shift every verse.
    level = gameObject()->GetSiblingIndex();
    if (button) button->onClick.Add([this] { OnButtonClick(); });
    gameLevel = Zenivo::Utils::Load(world, subWorld, level);
    // If no level record loads, the label falls back to the grid place counted from 1.
    if (levelText) levelText->text = gameLevel ? Label(*gameLevel) : std::to_string(level + 1);
    auto [u, v] = Prefs::GetUnlockedSubworldAndLevel(world);
    state = StateOf(subWorld, level, u, v);
    if (glow) glow->gameObject()->SetActive(state == State::Current);
    switch (state) {
        case State::Solved:
            if (background) background->color = solvedSprite;
            if (stateIcon) stateIcon->sprite = "check";
            break;
        case State::Current:
            if (background) background->color = currentSprite;
            if (stateIcon) stateIcon->sprite = "play";
            break;
        case State::Locked:
            if (background) background->color = lockedSprite;
            if (stateIcon) {
                stateIcon->sprite = "lock";
                stateIcon->color = lockedInk;
            }
            if (levelText) levelText->color = lockedInk;
            // This is what blocks a locked verse; the click handler itself does not check the
            // state.
            if (button) button->interactable = false;
            break;
    }
}

void LevelButton::OnButtonClick() {
    GameState::currentLevel = level;
    SceneLoader::LoadScene(SceneNames::MAIN, true);
    MenuAudio::PlayButton();
    MenuAudio::PlayGameMusic();
}
