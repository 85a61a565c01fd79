#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Opens external links: the store page of the app and the game's social page. Links are built
// here from configured identifiers and must be plain https:// addresses; anything else is refused
// with a log line. In the window a link goes to the desktop (SDL_OpenURL); headless runs and
// tests only record it.
class LinkOpener {
  public:
    // Where links go.
    enum class Mode { Record, System };

    // The store's details page of an app (Google Play's, on every build), or nothing when the
    // identifier is not a package name.
    static std::optional<std::string> StorePageUrl(std::string_view packageId);
    // True where links open in the web browser (the desktop and the web build); a phone would
    // open the store's own app.
    static bool OpensInBrowser();
    // The social network's page with this identifier, or nothing when it is not a page name.
    static std::optional<std::string> SocialPageUrl(std::string_view pageId);
    // True for an https:// address of plain URL characters with a host.
    static bool IsSafeUrl(std::string_view url);
    // Opens (or records) a safe link; false, with a log line, when refused or failed.
    static bool Open(const std::string& url);
    // Sets where links go (Record by default).
    static void SetMode(Mode mode);
    // Every link opened so far, oldest first.
    static std::vector<std::string> Opened();
    // Forgets the opened links and goes back to Record (tests).
    static void Reset();
};

}  // namespace platform
