#pragma once

#include <cstdint>
#include <string>

#include "ui/Dialog.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The progress dialog of a random mode: chapters done of 1189 (chapter mode), books of 66 (book
// mode) or verses of 31102 (Bible mode), as a filled bar and a counter text such as 12/1189.
class ModeInfoDialog : public Dialog {
  public:
    // Chapters of the Bible.
    static constexpr int32_t TOTAL_CHAPTERS = 1189;
    // Books of the Bible.
    static constexpr int32_t TOTAL_BOOKS = 66;
    // Verses of the Bible.
    static constexpr int32_t TOTAL_VERSES = 31102;

    // The filled bar of the progress.
    engine::Image* progressBar = nullptr;
    // The counter text.
    engine::Text* progressText = nullptr;

    // The counter and total of a dialog kind; false for kinds that are not mode information.
    static bool Progress(DialogType type, int32_t& counter, int32_t& total);

  protected:
    void Start() override;
};
