#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Graphic;
class Image;
class Text;
}  // namespace engine

// One chapter row of the chapter screen. When it starts it takes its chapter from its place in
// the list, shows the chapter's name and, by mode, its progress: in the classic mode locked
// (dimmed with a lock, not pressable), in progress (the unlocked verse count, a gold glow) or done
// (a gold disc and a tick); in the chapter mode the verses done, with the disc and tick once all
// are done (it stays pressable: it offers to start the chapter again). Pressing it opens the
// chapter's verses (classic) or plays a random unplayed verse of it (chapter mode).
class WorldItem : public engine::Component {
  public:
    // The chapter's name.
    engine::Text* itemName = nullptr;
    // The chapter's number.
    engine::Text* itemNumber = nullptr;
    // The background of the number; dimmed or gold by state.
    engine::Image* itemNumberBack = nullptr;
    // The state icon.
    engine::Image* play = nullptr;
    // Separator lines above and below the row.
    engine::GameObject* topLine = nullptr;
    engine::GameObject* botLine = nullptr;
    // The row's button.
    engine::Button* button = nullptr;
    // Icon of a locked chapter.
    std::string playUnactive = "lock";
    // Icon of a finished chapter.
    std::string playDone = "check";
    // The progress label.
    engine::Text* processText = nullptr;
    // The label whose text becomes the current chapter name when pressed.
    engine::Text* subWorldName = nullptr;
    // A glow around the chapter in progress (may be empty): the classic place, or the chapter
    // mode's place while verses are left.
    engine::GameObject* glow = nullptr;
    // Colour of a finished chapter's state icon.
    engine::Color doneMarkColor = engine::Color::Hex(0x7d5c12);
    // Colour of a finished chapter's number background.
    engine::Color goldColor = engine::Color::Hex(0xd8a93b);
    // The book and chapter of the row.
    int32_t world = 0;
    int32_t subWorld = 0;

    // Writes the chapter's name into itemName.
    void SetName();
    // Keeps a graphic's colour and replaces its alpha.
    static void SetColorAlpha(engine::Graphic* graphic, float alpha);
    // Shows the bottom separator (the last row).
    void ActivateBottomLine();
    // Reacts to a press.
    void OnButtonClick();

    // The name of chapter row p of a world ("Introduction", "Psalm 3", "Chapter 3").
    static std::string ChapterName(int32_t world, int32_t p);

  protected:
    void Start() override;
};
