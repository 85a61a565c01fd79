#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Template.h"
#include "engine/routines/Routine.h"
#include "flow/BaseController.h"

namespace engine {
class GameObject;
class ScrollView;
class Text;
}  // namespace engine

// The verse screen: one button per verse of the current chapter, marked solved, current or
// locked, scrolled so that the current verse is in view, with the book and chapter as the title.
class SelectLevelController : public BaseController {
  public:
    // The screen area.
    engine::GameObject* mainUI = nullptr;
    // The grid the verse buttons go into.
    engine::GameObject* scrollContent = nullptr;
    // The scroll view around it.
    engine::ScrollView* scrollRect = nullptr;
    // The screen title.
    engine::Text* bookChapterText = nullptr;
    // A label of the chapter's progress (may be empty).
    engine::Text* progressText = nullptr;
    // The verse button template.
    engine::Template levelButton;
    // The unlocked chapter and verse of the current world.
    int32_t unlockedSubWorld = 0;
    int32_t unlockedLevel = 0;

    // Scrolls to the verse in progress of the chapter shown once the grid is laid out (the
    // chapter in progress of its own book, whichever book was played last).
    engine::Routine UpdateGrid();
    // The title of a chapter: the book's long name and the chapter number ("1 Samuel 3"); an
    // Introduction chapter is named as its row on the chapter screen.
    static std::string Title(int32_t world, int32_t subWorld);

  protected:
    void Start() override;
    void Next() override;
};
