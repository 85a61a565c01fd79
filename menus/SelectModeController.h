#pragma once

#include "engine/core/Color.h"
#include "flow/BaseController.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The mode screen: the four modes of play, each button turned gold once its mode is finished,
// the information dialogs of the three random modes, and the reset offer when the whole Bible is
// already done in the Bible mode. Every mode can always be chosen.
class SelectModeController : public BaseController {
  public:
    // The classic mode's button.
    engine::Button* classicBtn = nullptr;
    // The chapter mode's button.
    engine::Button* chapterBtn = nullptr;
    // The book mode's button.
    engine::Button* bookBtn = nullptr;
    // The Bible mode's button.
    engine::Button* bibleBtn = nullptr;
    // Progress labels of the four modes (may be empty).
    engine::Text* classicText = nullptr;
    engine::Text* chapterText = nullptr;
    engine::Text* bookText = nullptr;
    engine::Text* bibleText = nullptr;
    // The look a finished mode's button takes (its image's colour).
    engine::Color goldSprite = engine::Color::Hex(0xd8a93b);

    // Turns the buttons of finished modes gold.
    void UpdateButtons();
    // Chooses the classic mode.
    void OnClassicBtnPress();
    // Chooses the chapter mode.
    void OnChapterBtnPress();
    // Chooses the book mode.
    void OnBookBtnPress();
    // Chooses the Bible mode: plays at once, or offers a reset when the Bible is done.
    void OnBibleBtnPress();
    // Opens the chapter mode's progress.
    void OnChapterModeInfoButtonPress();
    // Opens the book mode's progress.
    void OnBookModeInfoButtonPress();
    // Opens the Bible mode's progress.
    void OnBibleModeInfoButtonPress();

    // Whether every book is completed in the classic mode.
    static bool IsClassicDone();
    // Whether every chapter is done in the chapter mode.
    static bool IsChapterModeDone();
    // Whether every book is done in the book mode.
    static bool IsBookModeDone();
    // Whether the Bible count has reached the catalogue's total minus 2.
    static bool IsBibleModeDone();

  protected:
    void Next() override;

  private:
    void ChooseMenuMode(int32_t mode);
    void MarkGold(engine::Button* button);
};
