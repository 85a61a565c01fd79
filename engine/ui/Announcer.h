#pragma once

#include <string>

namespace engine {

// Says what the canvas shows to a screen reader: on the web the page puts each text into an
// ARIA live region (Module.appAnnounce), which readers speak; elsewhere the text is only
// kept, for tests. Game code calls it where something worth hearing happens (a verse shown, a
// word spelled and judged).
class Announcer {
  public:
    // Announces the text (an empty text is ignored).
    static void Say(const std::string& text);
    // The last text announced (empty when none).
    static const std::string& Last();
    // Forgets the last text (tests).
    static void Reset();
};

}  // namespace engine
