#pragma once

#include <functional>

namespace engine {

// One writer per browser profile. Every tab of the web build shares one data folder in
// IndexedDB, and each writes its whole copy back, so two playing tabs would overwrite each
// other's saves. The page (web/pre.js) lets only the tab that holds a Web Lock play; it holds it
// for its life. Another tab shows a message instead, and its player can take over: the holding
// tab is asked over a BroadcastChannel to save and stand down, lets the lock go once what it saved
// is written through, and the new tab starts again as the writer, reading everything saved. On
// the desktop there are no tabs (the folder lock keeps one writer per folder): nothing is held
// elsewhere and nothing stands down.
class PageLock {
  public:
    // True when another tab of the browser holds the writer lock (this page must not write).
    static bool HeldElsewhere();
    // Asks the tab that holds the lock to save and stand down, then starts this page again as
    // the writer.
    static void TakeOver();
    // What this page does when another tab takes over, before the lock goes: save everything
    // and write no more (the page lets the lock go once what was saved is durable).
    static void SetStandDown(std::function<void()> standDown);
    // Runs the stand-down now (the page's call when another tab takes over), then lets the lock
    // go once what it saved is durable.
    static void StandDown();
};

}  // namespace engine
