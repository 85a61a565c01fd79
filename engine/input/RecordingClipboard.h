#pragma once

#include <string>
#include <vector>

#include "engine/input/Clipboard.h"

namespace engine {

// A clipboard of our own that keeps every text copied to it: the clipboard of headless runs,
// and the stand-in tests install to see what the game copied.
class RecordingClipboard : public Clipboard::Backend {
  public:
    bool SetText(const std::string& text) override;
    std::string GetText() const override;
    // Every text copied, the oldest first.
    const std::vector<std::string>& Copies() const { return copies; }

  private:
    std::vector<std::string> copies;
};

}  // namespace engine
