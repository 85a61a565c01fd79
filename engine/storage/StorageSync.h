#pragma once

#include <functional>

namespace engine {

// Makes what the storage writes outlast a crash or a closed page. On the desktop a completed
// write is already on disk. In the browser the data folder is a copy in memory over IndexedDB,
// so every completed write of the preference store or the data folder asks for the copy to be
// written through (one write-through at a time; another follows when more was written meanwhile).
class StorageSync {
  public:
    // Whether completed writes still need the write-through step (true in the browser).
    static bool Deferred();
    // Called after each completed write of the preference store or of a data-folder file.
    static void Written();
    // Runs done once everything written so far is durable: at once on the desktop; in the
    // browser when the write-through under way (and any asked for since) has finished.
    static void WhenDurable(std::function<void()> done);
    // Asks the browser, once per run, to keep the saves (persistent storage), so it does not
    // evict them when space runs short; nothing to ask on the desktop.
    static void AskToKeep();
};

}  // namespace engine
