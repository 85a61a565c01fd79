// Velmora's entry point: reads the command line, then opens the window or runs headless.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessDriver.h"
#include "scenes/SceneList.h"

namespace {

int RunHeadless(const CommandLine& cl) {
    SceneList::RegisterAll();
    std::string scene = cl.scene.empty() ? SceneList::FirstScene() : cl.scene;
    if (!scene.empty() && !engine::Engine::LoadSceneNow(scene)) {
        std::fprintf(stderr, "velmora: no scene named %s\n", scene.c_str());
        return 2;
    }
    engine::HeadlessDriver driver;
    int frames = cl.frames < 0 ? 30 : cl.frames;
    for (int i = 0; i < frames && !engine::Engine::QuitRequested(); ++i) driver.Step();
    engine::Log::Info("headless run finished after " + std::to_string(driver.frames()) + " frames");
    return 0;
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
            return RunHeadless(cl);
        case CommandLine::Run::Screenshot:
        case CommandLine::Run::Window:
            std::fputs("velmora: the window is not built yet; use --headless\n", stderr);
            return 2;
    }
    return 2;
}
