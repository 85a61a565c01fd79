#pragma once

#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/ui/FontFace.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace platform {

// Small builders of the platform's own overlay views (advert cards, the store sheet): a canvas
// root over the whole screen on a sorting layer above the game, panels, labels and buttons.
class ViewBuilder {
  public:
    // A canvas root under parent (the camera's canvas, in the window's shape), drawn on the given sorting layer.
    static engine::GameObject* Canvas(engine::GameObject* parent, const std::string& name,
                                      const std::string& layer, int order);
    // A filled rectangle at a canvas position with a size; blocks the pointer when block is set.
    static engine::GameObject* Panel(engine::GameObject* parent, const std::string& name,
                                     engine::Vec2 pos, engine::Vec2 size, engine::Color color,
                                     bool block = true);
    // A centred label.
    static engine::Text* Label(engine::GameObject* parent, const std::string& name,
                               const std::string& text, engine::Vec2 pos, engine::Vec2 size,
                               float fontSize, engine::Color color, bool bold = false);
    // A rounded button with a label that calls onClick.
    static engine::GameObject* Button(engine::GameObject* parent, const std::string& name,
                                      const std::string& text, engine::Vec2 pos, engine::Vec2 size,
                                      engine::Color color, std::function<void()> onClick);
    // A rounded panel on a rim of its own colour (the rim is left out when it matches the face).
    static engine::GameObject* FramedPanel(engine::GameObject* parent, const std::string& name,
                                           engine::Vec2 pos, engine::Vec2 size, engine::Color face,
                                           engine::Color rim, float radius, bool block);
    // A pill button with a face on a rim and a label in the given colour and face.
    static engine::GameObject* StyledButton(engine::GameObject* parent, const std::string& name,
                                            const std::string& text, engine::Vec2 pos,
                                            engine::Vec2 size, engine::Color face,
                                            engine::Color rim, engine::Color ink,
                                            engine::FontFace font, std::function<void()> onClick);
};

}  // namespace platform
