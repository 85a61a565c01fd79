/*
 * Gives the same four calls two builds. Under Emscripten, Written and WhenDurable call hooks on
 * the JavaScript Module object, and completion comes back through the exported
 * app_storage_durable, which runs the queued callbacks. Elsewhere nothing is queued and
 * WhenDurable runs its callback before returning.
 */
#include "engine/storage/StorageSync.h"

#include <utility>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

namespace {
std::vector<std::function<void()>>& Waiting() {
    // Never freed, so a late call from JavaScript still finds the list after static destructors
    // have run.
    static auto* waiting = new std::vector<std::function<void()>>;
    return *waiting;
}
}  // namespace

// The page's write-through (web/pre.js); without it (a program run under node) there is
// nothing to write through to.
EM_JS(void, app_write_through, (), {
    if (Module["appSync"]) Module["appSync"]();
});
EM_JS(void, app_when_written_through, (), {
    if (Module["appWhenSynced"]) {
        Module["appWhenSynced"](function() { Module["_app_storage_durable"](); });
    } else {
        Module["_app_storage_durable"]();
    }
});

extern "C" EMSCRIPTEN_KEEPALIVE void app_storage_durable() {
    std::vector<std::function<void()>> done;
    // Emptied before the calls, so a callback that uses WhenDurable adds to a fresh list, not the
    // one being looped over.
    done.swap(Waiting());
    for (auto& fn : done) fn();
}

EM_JS(void, app_ask_to_keep, (), {
    if (!globalThis.navigator || !navigator.storage || !navigator.storage.persist)
        return;
    navigator.storage.persist()
        .then(function(kept) {
            console.log("storage: persistent storage " + (kept ? "granted" : "not granted"));
        })
        .catch(function(err) { console.warn("storage: persistent storage not asked: " + err); });
});

bool StorageSync::Deferred() {
    return true;
}

void StorageSync::AskToKeep() {
    static bool asked = false;
    if (asked) return;
    asked = true;
    app_ask_to_keep();
}

void StorageSync::Written() {
    app_write_through();
}

void StorageSync::WhenDurable(std::function<void()> done) {
    // Queued first, because without the page's hook the call below runs the callbacks before it
    // returns.
    Waiting().push_back(std::move(done));
    app_when_written_through();
}

#else

bool StorageSync::Deferred() {
    return false;
}

void StorageSync::Written() {}

void StorageSync::WhenDurable(std::function<void()> done) {
    if (done) done();
}

void StorageSync::AskToKeep() {}

#endif

}  // namespace engine
