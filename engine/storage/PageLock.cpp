/*
 * Holds one stand-down handler and runs it when the page calls in for another tab; outside
 * Emscripten no tab competes, so only the handler remains.
 */
#include "engine/storage/PageLock.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/StorageSync.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

namespace {
std::function<void()>& Handler() {
    // Never freed, so the handler outlives other statics at exit.
    static auto* handler = new std::function<void()>;
    return *handler;
}
}  // namespace

#ifdef __EMSCRIPTEN__

// The page's side (web/pre.js); a program run under node has no page and no other tab.
EM_JS(int, app_page_writer, (), { return Module["appWriter"] == false ? 0 : 1; });
EM_JS(void, app_page_play_here, (), {
    if (Module["appPlayHere"]) Module["appPlayHere"]();
});
EM_JS(void, app_page_stood_down, (), {
    if (Module["appStoodDown"]) Module["appStoodDown"]();
});

extern "C" EMSCRIPTEN_KEEPALIVE void app_stand_down() {
    PageLock::StandDown();
}

bool PageLock::HeldElsewhere() {
    // A page that leaves appWriter undefined counts as the writer, since undefined == false is
    // false in JavaScript.
    return app_page_writer() == 0;
}

void PageLock::TakeOver() {
    Log::Info("page lock: taking over from the other tab");
    app_page_play_here();
}

void PageLock::StandDown() {
    Log::Info("page lock: another tab takes over; saving and standing down");
    // Runs before WhenDurable so the wait covers what the handler saves; an empty handler is
    // skipped, as calling it would throw.
    if (Handler()) Handler()();
    StorageSync::WhenDurable([] { app_page_stood_down(); });
}

#else

bool PageLock::HeldElsewhere() {
    return false;
}

void PageLock::TakeOver() {}

void PageLock::StandDown() {
    if (Handler()) Handler()();
}

#endif

void PageLock::SetStandDown(std::function<void()> standDown) {
    Handler() = std::move(standDown);
}

}  // namespace engine
