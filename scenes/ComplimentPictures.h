#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "engine/core/Vec2.h"

class Compliment;
namespace engine {
class GameObject;
}

// The seven praise pictures of the play screen, drawn by code: an ink ribbon with a gold rim and
// notched tails carrying the word of praise in gold, crowned by a row of stars (as many as the
// praise is strong). Also builds the compliment object itself with its pop-in, hold and fade.
class ComplimentPictures {
  public:
    // The words, in Compliment::Type order.
    static const std::vector<const char*>& Words();
    // The pictures, in Compliment::Type order.
    static std::vector<engine::Template> All();
    // A compliment at a position of a parent, with its animation and the seven pictures.
    static Compliment* Make(engine::GameObject* parent, engine::Vec2 pos);
};
