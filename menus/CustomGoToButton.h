#pragma once

#include <string>

#include "menus/ButtonGotoScene.h"
#include "progress/ModeType.h"

// The menu button whose target follows the current mode: the verses (classic), the chapters
// (chapter mode), the books (book mode) or the modes (Bible mode). It remembers the target as the
// scene to resume at, then loads it as any go-to-scene button does.
class CustomGoToButton : public ButtonGotoScene {
  public:
    // Picks the target for the current mode, then goes there.
    void OnButtonClick() override;
    // The target for a mode; `configured` for any other value.
    static std::string TargetFor(ModeType mode, const std::string& configured);
};
