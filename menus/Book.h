#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "content/BookAbbrv.h"
#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/routines/Routine.h"

namespace engine {
class GameObject;
class ScrollView;
class Text;
}  // namespace engine

// The chapter screen's book: when the scene starts it takes the current world, shows the book's
// display name as the title (and the mode label in the random modes) and builds one chapter row
// per chapter of the book from the row template. In classic mode the list opens with the chapter
// in progress in view.
class Book : public engine::Component {
  public:
    // The display names of the 67 worlds, index = world ("Psalms" for the book; one psalm is
    // "Psalm 23").
    static const std::array<std::string_view, BOOK_COUNT> names;

    // The container the rows are built in.
    engine::GameObject* scTransform = nullptr;
    // The chapter row template.
    engine::Template bookChildRef;
    // The screen title.
    engine::Text* nameText = nullptr;
    // The label shown only in the random modes.
    engine::GameObject* modeText = nullptr;
    // The scroll content holding the rows.
    engine::GameObject* content = nullptr;
    // The scroll view around the rows (may be empty: the list then stays at its top).
    engine::ScrollView* scrollRect = nullptr;
    // The book shown (-1 until the scene starts).
    int32_t world = -1;

    // Builds the chapter rows.
    void Populate();
    // The display name of a world; empty outside 0 to 66.
    static std::string_view DisplayName(int32_t world);

  protected:
    void Start() override;

  private:
    // Scrolls the list so that a chapter's row stands in the middle of the view (the chapter in
    // progress in classic mode, or the one marked next).
    engine::Routine ScrollToRow(int32_t row);
};
