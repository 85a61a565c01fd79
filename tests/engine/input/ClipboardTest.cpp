/*
 * Checks where copied text ends up: in a recording clipboard when SDL video is off, in an
 * installed backend, or in SDL's own clipboard. Backend and SDL state are shared by the process,
 * so the tests undo what they install.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Clipboard.h"
#include "engine/input/RecordingClipboard.h"

namespace {

TEST(Clipboard, HeadlessRunsKeepTheTextInARecordingClipboard) {
    // With video running the text would go to SDL's clipboard instead.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "SDL video runs in this process";
    EXPECT_TRUE(engine::Clipboard::SetText("Jesus wept. - John 11:35 (KJV)"));
    EXPECT_EQ(engine::Clipboard::GetText(), "Jesus wept. - John 11:35 (KJV)");
}

TEST(Clipboard, AnInstalledBackendTakesEveryCopyUntilItIsRemoved) {
    engine::RecordingClipboard stand;
    engine::Clipboard::SetBackend(&stand);
    engine::Clipboard::SetText("one");
    engine::Clipboard::SetText("two");
    EXPECT_EQ(stand.Copies(), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(engine::Clipboard::GetText(), "two");
    // The backend is a local passed by pointer, so it has to be removed before it goes out of
    // scope.
    engine::Clipboard::SetBackend(nullptr);
    engine::Clipboard::SetText("three");
    EXPECT_EQ(stand.Copies().size(), 2u);
}

TEST(Clipboard, WithSdlVideoRunningTheTextGoesToSdlsClipboard) {
    const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // Copied because SDL owns the hint's string and may free it when the hint is set again.
    const std::string before = hint ? hint : "";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    EXPECT_TRUE(engine::Clipboard::SetText("In the beginning. - Genesis 1:1 (KJV)"));
    char* text = SDL_GetClipboardText();
    EXPECT_STREQ(text, "In the beginning. - Genesis 1:1 (KJV)");
    // SDL hands over a fresh allocation that the caller must free.
    SDL_free(text);
    EXPECT_EQ(engine::Clipboard::GetText(), "In the beginning. - Genesis 1:1 (KJV)");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, before.c_str());
}

}  // namespace
