#pragma once

#include <string>
#include <string_view>

namespace engine {

// The system clipboard behind one small interface, so that game code copies text the same way
// on every platform and tests see what was copied. The backend in force is the one set, or, by
// default, SDL's clipboard once SDL's video is running (a window) and a RecordingClipboard in
// headless runs. Main thread only.
class Clipboard {
  public:
    // Where copied text goes.
    class Backend {
      public:
        virtual ~Backend() = default;
        // Puts the text on the clipboard; false when the system refused it.
        virtual bool SetText(const std::string& text) = 0;
        // The clipboard's text (empty when it holds none).
        virtual std::string GetText() const = 0;
    };

    // Copies the text; false (with a log line) when the clipboard refused it.
    static bool SetText(std::string_view text);
    // The clipboard's text.
    static std::string GetText();
    // Uses this backend from now on (the caller keeps it alive); nullptr restores the default.
    static void SetBackend(Backend* backend);
};

}  // namespace engine
