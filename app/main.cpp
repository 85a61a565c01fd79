// Velmora's entry point: reads the command line, then opens the window or runs headless.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "content/GameState.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Window.h"
#include "engine/render/WindowOptions.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/Resources.h"
#include "menus/MenuBot.h"
#include "platform/net/Services.h"
#include "play/VerseBot.h"
#include "progress/ConfigOverride.h"
#include "progress/ModeType.h"
#include "progress/RandomProgressController.h"
#include "scenes/SceneList.h"

namespace {

// The folder holding the running program, for the pack built beside it.
std::filesystem::path ProgramFolder(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return self.parent_path();
    return std::filesystem::absolute(argv0, ec).parent_path();
}

// Points the engine at the player's data folder, opens the preference store and names the pack.
bool OpenStorage(const CommandLine& cl, const char* argv0) {
    std::filesystem::path root = cl.dataDir.empty()
                                     ? engine::DataFolder::PlatformRoot("Velmora", "Velmora")
                                     : std::filesystem::path(cl.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    if (ec || !std::filesystem::is_directory(root)) {
        std::fprintf(stderr, "velmora: cannot use the data folder %s\n", root.c_str());
        return false;
    }
    engine::DataFolder::SetRoot(root);
    engine::PrefStore::Instance().Open(root);
    ConfigOverride::Install();
    std::filesystem::path pack =
        cl.pack.empty() ? ProgramFolder(argv0) / "velmora.pack" : std::filesystem::path(cl.pack);
    if (!std::filesystem::exists(pack)) {
        engine::Log::Warning("level pack not found: " + pack.string());
    }
    engine::Resources::SetPackFile(pack.string());
    return true;
}

// Saves what the player has earned before the program ends.
void CloseStorage() {
    engine::Engine::Reset();
    platform::Services::Shutdown();
    engine::PrefStore::Instance().Save();
    engine::PrefStore::Instance().Close();
}

// Sets the level asked for with --level (W:S:L, 0-based) as the one to play.
void ApplyLevel(const CommandLine& cl) {
    if (cl.level.empty()) return;
    int w = 0, s = 0, l = 0;
    if (std::sscanf(cl.level.c_str(), "%d:%d:%d", &w, &s, &l) == 3) {
        GameState::currentWorld = w;
        GameState::currentSubWorld = s;
        GameState::currentLevel = l;
    }
}

// Sets up the outside services (network, push messages, links) before any scene is made: the
// scenes' managers read the network state when they are created.
void ConfigureServices(const CommandLine& cl) {
    platform::Services::Configure(
        {cl.offline, cl.pushOpened, cl.push, cl.run == CommandLine::Run::Window});
}

// Sets the mode asked for with --mode as the one in force when the scene starts (the first
// scene still restores the player's remembered mode).
void ApplyMode(const CommandLine& cl) {
    ModeType mode = ModeFromName(cl.mode).value_or(ModeType::CLASSIC);
    RandomProgressController::SetModeSource([mode] { return mode; });
}

// Registers the scenes and loads the one asked for (or the first of the build).
bool StartScene(const CommandLine& cl) {
    SceneList::RegisterAll();
    ApplyLevel(cl);
    ApplyMode(cl);
    std::string scene = cl.scene.empty() ? SceneList::FirstScene() : cl.scene;
    if (scene.empty() || !engine::Engine::LoadSceneNow(scene)) {
        std::fprintf(stderr, "velmora: no scene named %s\n", scene.c_str());
        return false;
    }
    return true;
}

int RunHeadless(const CommandLine& cl) {
    if (cl.bot > 0 && cl.scene == "MainEx") {
        int code = VerseBot::Run(cl.level, cl.mode, std::cout);
        CloseStorage();
        return code;
    }
    if (cl.bot > 0 && cl.scene.empty()) {
        int code = MenuBot::Run(cl.bot, cl.mode, cl.book, std::cout);
        CloseStorage();
        return code;
    }
    if (!StartScene(cl)) return 2;
    engine::HeadlessDriver driver;
    int frames = cl.frames < 0 ? 30 : cl.frames;
    for (int i = 0; i < frames && !engine::Engine::QuitRequested(); ++i) driver.Step();
    engine::Log::Info("headless run finished after " + std::to_string(driver.frames()) + " frames");
    CloseStorage();
    return 0;
}

int RunScreenshot(const CommandLine& cl) {
    if (!StartScene(cl)) return 2;
    bool ok = engine::Offscreen::RenderScreenshot(cl.screenshot, cl.frames < 0 ? 30 : cl.frames);
    CloseStorage();
    if (!ok) return 1;
    std::printf("velmora: wrote %s\n", cl.screenshot.c_str());
    return 0;
}

int RunWindow(const CommandLine& cl) {
    if (!StartScene(cl)) return 2;
    engine::WindowOptions options;
    if (cl.frames >= 0) {
        // A run of so many frames runs them all, changed or not.
        options.maxFrames = cl.frames;
        options.idle = false;
    }
    // The player's data is saved before the window goes.
    options.onQuit = [] { engine::PrefStore::Instance().Save(); };
    int code = engine::Window::Run(options);
    CloseStorage();
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine cl = CommandLine::Parse(std::vector<std::string>(argv, argv + argc));
    if (!cl.valid) {
        std::fprintf(stderr, "velmora: %s\n%s", cl.error.c_str(), CommandLine::Usage().c_str());
        return 2;
    }
    if (cl.seed) engine::Random::Seed(*cl.seed);
    switch (cl.run) {
        case CommandLine::Run::Help:
            std::fputs(CommandLine::Usage().c_str(), stdout);
            return 0;
        case CommandLine::Run::Version:
            std::printf("velmora %s\n", VELMORA_VERSION);
            return 0;
        case CommandLine::Run::Headless:
            if (!OpenStorage(cl, argv[0])) return 1;
            ConfigureServices(cl);
            return RunHeadless(cl);
        case CommandLine::Run::Screenshot:
            if (!OpenStorage(cl, argv[0])) return 1;
            ConfigureServices(cl);
            return RunScreenshot(cl);
        case CommandLine::Run::Window:
            if (!OpenStorage(cl, argv[0])) return 1;
            ConfigureServices(cl);
            return RunWindow(cl);
    }
    return 2;
}
