#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
// Lines beyond this many are dropped from memory (oldest first) so a long run stays small.
constexpr size_t MAX_KEPT = 20000;

bool& EchoFlag() {
    static bool echo = [] {
        const char* quiet = std::getenv("VELMORA_QUIET");
        return !(quiet && quiet[0] == '1');
    }();
    return echo;
}

const char* Prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Info:
            return "info";
        case Log::Level::Warning:
            return "warning";
        case Log::Level::Error:
            return "error";
    }
    return "info";
}
}  // namespace

std::mutex& Log::Mutex() {
    static std::mutex m;
    return m;
}

std::vector<Log::Entry>& Log::Kept() {
    static std::vector<Entry> kept;
    return kept;
}

void Log::Info(std::string_view text) {
    Write(Level::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(Level::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(Level::Error, text);
}

void Log::Write(Level level, std::string_view text) {
    std::lock_guard lock(Mutex());
    auto& kept = Kept();
    if (kept.size() >= MAX_KEPT) kept.erase(kept.begin(), kept.begin() + MAX_KEPT / 2);
    kept.push_back({level, std::string(text)});
    if (EchoFlag()) {
        std::fprintf(stderr, "%s: %.*s\n", Prefix(level), static_cast<int>(text.size()),
                     text.data());
    }
}

std::vector<Log::Entry> Log::Lines() {
    std::lock_guard lock(Mutex());
    return Kept();
}

bool Log::Contains(std::string_view text) {
    std::lock_guard lock(Mutex());
    for (const auto& e : Kept()) {
        if (e.text.find(text) != std::string::npos) return true;
    }
    return false;
}

void Log::Clear() {
    std::lock_guard lock(Mutex());
    Kept().clear();
}

void Log::SetEcho(bool echo) {
    std::lock_guard lock(Mutex());
    EchoFlag() = echo;
}

}  // namespace engine
