/*
 * Builds store and social page addresses from checked identifiers, and opens or records links. The
 * two builders only return a string; Open checks whatever address it is given with IsSafeUrl, adds
 * it to the list and passes it to SDL only in System mode. The mode and the list are shared by the
 * whole program and have no lock.
 */
#include "platform/social/LinkOpener.h"

#include <SDL.h>

#include <cctype>

#include "engine/core/Log.h"

namespace platform {

namespace {

// Until SetMode chooses System, links are only recorded and nothing reaches the desktop.
LinkOpener::Mode mode = LinkOpener::Mode::Record;
std::vector<std::string> opened;

bool IsAlnum(char c) {
    // std::isalnum is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes.
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// A Java-style package name: dot-separated parts of letters, digits and '_', each starting with
// a letter, at least two parts.
bool IsPackageName(std::string_view id) {
    if (id.empty() || id.size() > 150) return false;
    int parts = 0;
    size_t start = 0;
    // The <= gives a trailing dot one more pass: for "a." start reaches 2, the part is empty and
    // the name is refused. "com.game" ends with start at 9 and two parts.
    while (start <= id.size()) {
        size_t end = id.find('.', start);
        if (end == std::string_view::npos) end = id.size();
        std::string_view part = id.substr(start, end - start);
        // An empty part comes from a leading, doubled or trailing dot; testing it first also keeps
        // part[0] in range.
        if (part.empty() || !std::isalpha(static_cast<unsigned char>(part[0]))) return false;
        for (char c : part) {
            if (!IsAlnum(c) && c != '_') return false;
        }
        ++parts;
        start = end + 1;
    }
    return parts >= 2;
}

// A page name: letters, digits and dots.
bool IsPageName(std::string_view id) {
    if (id.empty() || id.size() > 100) return false;
    for (char c : id) {
        if (!IsAlnum(c) && c != '.') return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> LinkOpener::StorePageUrl(std::string_view packageId) {
    if (!IsPackageName(packageId)) return std::nullopt;
    return "https://play.google.com/store/apps/details?id=" + std::string(packageId);
}

bool LinkOpener::OpensInBrowser() {
#if defined(__ANDROID__)
    return false;
#else
    return true;
#endif
}

std::optional<std::string> LinkOpener::SocialPageUrl(std::string_view pageId) {
    if (!IsPageName(pageId)) return std::nullopt;
    return "https://www.facebook.com/" + std::string(pageId);
}

bool LinkOpener::IsSafeUrl(std::string_view url) {
    constexpr std::string_view SCHEME = "https://";
    if (url.size() <= SCHEME.size() || url.size() > 2000 || url.substr(0, SCHEME.size()) != SCHEME)
        return false;
    static constexpr std::string_view ALLOWED = "-._~:/?#[]@!$&'()*+,;=%";
    for (char c : url) {
        if (!IsAlnum(c) && ALLOWED.find(c) == std::string_view::npos) return false;
    }
    // The host: up to the first '/', '?' or '#', not empty, no user part.
    std::string_view rest = url.substr(SCHEME.size());
    // With none of these characters present, find_first_of returns npos and substr takes the whole
    // rest as the host.
    std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    // Only an '@' in the host part is refused: "user@host/page" fails, while "host/@page" passes.
    if (host.empty() || host.find('@') != std::string_view::npos) return false;
    return true;
}

bool LinkOpener::Open(const std::string& url) {
    if (!IsSafeUrl(url)) {
        engine::Log::Warning("link refused: not a plain https address");
        return false;
    }
    // Added before the attempt, so Opened also lists links that SDL then fails to open, but not
    // refused ones.
    opened.push_back(url);
    if (mode == Mode::Record) {
        engine::Log::Info("link recorded: " + url);
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::Log::Warning("link could not be opened: " + url + " (" + SDL_GetError() + ")");
        return false;
    }
    engine::Log::Info("link opened: " + url);
    return true;
}

void LinkOpener::SetMode(Mode m) {
    mode = m;
}

std::vector<std::string> LinkOpener::Opened() {
    return opened;
}

void LinkOpener::Reset() {
    opened.clear();
    mode = Mode::Record;
}

}  // namespace platform
