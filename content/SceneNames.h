#pragma once

// The names of the game's scenes; scenes are loaded by these names.
struct SceneNames {
    // First scene: the advert wait and the restore of the remembered scene.
    static constexpr const char* SCENE_CHECKER = "SceneChecker";
    // Title screen with the play button.
    static constexpr const char* HOME = "Home";
    // Choice of the four modes.
    static constexpr const char* SELECT_MODE = "SelectMode";
    // Books grouped by division.
    static constexpr const char* SELECT_WORLD = "SelectWorld";
    // Chapters of one book.
    static constexpr const char* SELECT_SUBWORLD = "SelectSubworld";
    // Verses of one chapter.
    static constexpr const char* SELECT_LEVEL = "SelectLevel";
    // The play scene.
    static constexpr const char* MAIN = "MainEx";
    // The finished verse in full.
    static constexpr const char* PREVIEW_VERSE = "PreviewVerse";
};
