#pragma once

#include <string>

#include "engine/input/Clipboard.h"

namespace engine {

// SDL's clipboard (the desktop's, or the browser's on the web), for runs with a window.
class SdlClipboard : public Clipboard::Backend {
  public:
    bool SetText(const std::string& text) override;
    std::string GetText() const override;
};

}  // namespace engine
