#pragma once

#include <string>
#include <vector>

// The word being spelled on the wheel: the selected slots in the order selected, each with the
// letter it held when it was selected. The swipe input owns it and submits its text; the preview
// above the wheel only shows that text, so what is shown and what is judged are one value.
class SpelledWord {
  public:
    // Adds a slot with the letter it holds.
    void Add(int slot, char letter);
    // Removes the last slot selected (nothing when empty).
    void RemoveLast();
    // Forgets every slot.
    void Clear();
    // True when no slot is selected.
    bool Empty() const { return slots_.empty(); }
    // True when the slot is selected.
    bool Contains(int slot) const;
    // The selected slots, in the order selected.
    const std::vector<int>& Slots() const { return slots_; }
    // The letters in selection order, reversed for a right-to-left script.
    std::string Text(bool rightToLeft) const;

  private:
    std::vector<int> slots_;
    std::string letters_;
};
