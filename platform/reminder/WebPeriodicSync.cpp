/*
 * Passes each request to a handler on the web page as two strings and reads a string back. No
 * state is kept on the C++ side: status and problem ask the page anew on each call, so an answer
 * that the player gives later shows up at the next question. Built for anything but the browser,
 * the methods do nothing or report no support.
 */
#include "platform/reminder/WebPeriodicSync.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdlib>

// The page's glue answers in plain texts: "" or why not; "off", "pending", "on" or
// "failed:" and why.
EM_JS(char*, app_reminder_call, (const char* what, const char* arg), {
    var fn = Module['appReminder'];
    var out = fn ? String(fn(UTF8ToString(what), UTF8ToString(arg)) || '') : 'missing';
    var size = lengthBytesUTF8(out) + 1;
    var buffer = _malloc(size);
    stringToUTF8(out, buffer, size);
    return buffer;
});

namespace {

// The script allocates the reply with malloc, so it is copied into a string and must be freed
// here.
std::string Call(const char* what, const std::string& arg = "") {
    char* text = app_reminder_call(what, arg.c_str());
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

}  // namespace
#endif

namespace platform {

std::string WebPeriodicSync::Unsupported() const {
#ifdef __EMSCRIPTEN__
    const std::string why = Call("support");
    // "missing" is the script's own reply when the page has no handler. Other replies pass
    // through, an empty one meaning that reminders work.
    return why == "missing" ? "This page cannot send reminders." : why;
#else
    return "Reminders are offered by the installed web app only.";
#endif
}

void WebPeriodicSync::Enable(const Reminder& reminder) {
#ifdef __EMSCRIPTEN__
    // The name, title and body, one a line, for the service worker to show.
    auto line = [](std::string text) {
        // Line breaks separate the three fields, so one inside the title would push part of it
        // into the body.
        for (char& c : text) {
            if (c == '\n' || c == '\r') c = ' ';
        }
        return text;
    };
    // The reply is dropped; how the request went is learned through status().
    if (IsSafeName(reminder.name)) {
        Call("enable", reminder.name + "\n" + line(reminder.title) + "\n" + line(reminder.body));
    }
#else
    (void)reminder;
#endif
}

void WebPeriodicSync::Disable(const std::string& name) {
#ifdef __EMSCRIPTEN__
    if (IsSafeName(name)) Call("disable", name);
#else
    (void)name;
#endif
}

ReminderService::Status WebPeriodicSync::status() const {
#ifdef __EMSCRIPTEN__
    const std::string s = Call("status");
    // Unknown replies, "missing" among them, end as Off. Failure is matched by its beginning
    // because the reason follows it.
    if (s == "on") return Status::On;
    if (s == "pending") return Status::Pending;
    if (s.rfind("failed", 0) == 0) return Status::Failed;
    return Status::Off;
#else
    return Status::Off;
#endif
}

std::string WebPeriodicSync::problem() const {
#ifdef __EMSCRIPTEN__
    const std::string s = Call("status");
    // Seven is the length of "failed:", so "failed:no permission" yields "no permission".
    return s.rfind("failed:", 0) == 0 ? s.substr(7) : "";
#else
    return "";
#endif
}

}  // namespace platform
