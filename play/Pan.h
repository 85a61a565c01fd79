#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Current.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Vec2.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The letter wheel: puts the current word's letters on n evenly spaced slots of a circle (slot 0
// straight above the centre, the others counter-clockwise), keeps the slot order (entry p of
// indexes is the pool position of the letter in slot p) and reshuffles it. A level's slot order is
// stored; every load shows a fresh order that differs from the stored one.
class Pan : public engine::Component, public engine::Current<Pan> {
  public:
    // Radius of the circle in the local units of centerPoint.
    static constexpr float RADIUS = 90;
    // Seconds the letters take to reach their new slots after a shuffle.
    static constexpr float SHUFFLE_TIME = 0.3f;
    // Seconds a new letter takes to pop in, and between one letter's pop and the next.
    static constexpr float POP_TIME = 0.25f;
    static constexpr float POP_STAGGER = 0.04f;

    // Number of letters: the pool's length without surrounding white space.
    int32_t numLetters = 0;
    // The letters read slot by slot.
    std::string panWord;
    // The pool as given to Load.
    std::string currentWord;
    // Slot positions in world space, slot order (shared with the swipe input).
    std::shared_ptr<std::vector<engine::Vec2>> letterPositions =
        std::make_shared<std::vector<engine::Vec2>>();
    // Slot positions relative to centerPoint.
    std::vector<engine::Vec2> letterLocalPositions;
    // One label per pool letter, in pool order.
    std::vector<engine::Ref<engine::Text>> letterTexts;
    // The slot order, a permutation of 0..n-1.
    std::vector<int32_t> indexes;
    // The level whose stored slot order is used (read from GameState at each load).
    int32_t world = 0;
    int32_t subWorld = 0;
    int32_t level = 0;
    // Centre of the wheel and parent of the letter labels (set in the scene).
    engine::Ref<engine::GameObject> centerPoint;
    // Font size of the letters when the configuration sets none.
    float defaultFontSize = 60;
    // Node under which the marks of selected slots sit (set in the scene; kept by Clear).
    engine::Ref<engine::GameObject> selectionRoot;
    // The mark drawn under a selected letter (set in the scene; may be empty).
    engine::Template selectionMark;
    // The share of its random tilt a letter takes: 1 the whole tilt, 0 keeps every
    // letter upright (the draw is made either way, so a seeded run deals the same words).
    float tiltScale = 1;
    // Colour of a letter, and of a selected letter.
    engine::Color letterColor;
    engine::Color selectedLetterColor;

    // Builds the wheel for a new word from the pool (the word itself is not used).
    void Load(const std::string& currentLetterPool, const std::string& currentWord);
    // Destroys the letter labels; the swipe input is left with no slot to hit.
    void Clear();
    // The shuffle button: new slots for the letters, stored, with a short animation.
    void Shuffle();
    // Reshuffles the slot order until it differs from the current one, then GetPanWord.
    void GetShuffeWord();
    // Rebuilds panWord (the letters slot by slot, which the swipe input spells from).
    void GetPanWord();
    // Marks the selected slots and colours their letters.
    void ShowSelection(const std::vector<int>& slots);
    // Takes the slots' world positions again after the wheel moved or was scaled (the screen was
    // laid out anew); the list is updated in place, so the swipe input sees it at once.
    void RefreshPositions();

    // True when the order holds each of 0..size-1 exactly once.
    static bool IsPermutation(const std::vector<int32_t>& order);
    // The local slot positions of an n-letter wheel: from 90 degrees, 360/n per slot.
    static std::vector<engine::Vec2> SlotPositions(int n);

  protected:
    // Publishes the instance.
    void Awake() override;
    // Withdraws the instance.
    void OnDestroy() override;

  private:
    engine::Vec2 SlotOf(int poolIndex) const;
    void PlaceLetters();
    void MakeMarks();
    std::vector<engine::Ref<engine::GameObject>> marks;
};
