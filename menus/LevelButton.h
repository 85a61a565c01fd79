#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "puzzle/GameLevel.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// One verse button of the verse screen. It takes its verse from its place in the grid, shows the
// verse number (or the range of a two-verse level) and its state: solved, current or locked. A
// locked verse cannot be pressed; any other starts play on that verse.
class LevelButton : public engine::Component {
  public:
    // The state of a verse.
    enum class State { Solved, Current, Locked };

    // The label.
    engine::Text* levelText = nullptr;
    // The verse's address; level is the button's place in the grid.
    int32_t world = 0;
    int32_t subWorld = 0;
    int32_t level = 0;
    // The background showing the state.
    engine::Image* background = nullptr;
    // A small icon showing the state (may be empty).
    engine::Image* stateIcon = nullptr;
    // A glow around the current verse (may be empty; shown only for the current one).
    engine::Image* glow = nullptr;
    // Colour of the label and icon of a locked verse.
    engine::Color lockedInk = engine::Color::Hex(0x6a604e);
    // The looks of the three states.
    engine::Color solvedSprite = engine::Color::Hex(0xd8a93b);
    engine::Color currentSprite = engine::Color::Hex(0x4a7bb7);
    engine::Color lockedSprite = engine::Color::Hex(0xcfc6b8);
    // The button.
    engine::Button* button = nullptr;
    // The level record read for the label.
    std::optional<GameLevel> gameLevel;
    // The state shown.
    State state = State::Locked;

    // Starts play on this verse.
    void OnButtonClick();

    // The label of a level: its verse number, or both numbers of a two-verse level.
    static std::string Label(const GameLevel& level);
    // The state of level `level` of chapter `subWorld` when (u, v) is unlocked.
    static State StateOf(int32_t subWorld, int32_t level, int32_t u, int32_t v);

  protected:
    void Start() override;
};
