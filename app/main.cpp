// Velmora's entry point: reads the command line, then opens the window or runs headless.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdlib.h>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "bots/MenuBot.h"
#include "bots/VerseBot.h"
#include "content/ConfigController.h"
#include "content/DataFiles.h"
#include "content/GameState.h"
#include "content/LevelAddress.h"
#include "content/Originals.h"
#include "content/SceneNames.h"
#include "content/Utils.h"
#include "content/VerseOfTheDay.h"
#include "engine/core/Engine.h"
#include "engine/core/HeapPolicy.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/input/Camera.h"
#include "engine/render/MessageBox.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Window.h"
#include "engine/render/WindowOptions.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/PageLock.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/Resources.h"
#include "engine/storage/StorageSync.h"
#include "engine/ui/Text.h"
#include "menus/CalendarDialog.h"
#include "menus/CompletionDialog.h"
#include "menus/MilestoneDialog.h"
#include "menus/MilestonesDialog.h"
#include "menus/MyVersesDialog.h"
#include "progress/Milestones.h"
#include "menus/StatisticsDialog.h"
#include "play/CurrencyController.h"
#include "play/MainController.h"
#include "platform/net/Services.h"
#include "progress/CompletionRewards.h"
#include "progress/ConfigOverride.h"
#include "progress/ModeType.h"
#include "progress/Prefs.h"
#include "progress/RandomProgressController.h"
#include "scenes/MessageScreen.h"
#include "scenes/SceneList.h"
#include "scenes/ServicesSetup.h"
#include "scenes/Theme.h"
#include "services/DailyRewardDialog.h"
#include "services/DailyRewardOffer.h"
#include "ui/Dialog.h"
#include "ui/DialogController.h"
#include "ui/MeaningDialog.h"
#include "ui/SoundRender.h"

namespace {

// The log file in the data folder: kept for a bug report, rotated at this size.
constexpr const char* LOG_FILE = "velmora.log";
constexpr std::uintmax_t LOG_FILE_BYTES = 1024 * 1024;

// A player's terminal shows warnings and errors; --verbose or VELMORA_LOG=info adds the info
// lines (VELMORA_LOG=error keeps only errors).
void ConfigureLog(const CommandLine& cl) {
    engine::Log::Level level = engine::Log::Level::Warning;
    const char* env = std::getenv("VELMORA_LOG");
    std::string wanted = env ? env : "";
    if (wanted == "info") level = engine::Log::Level::Info;
    if (wanted == "error") level = engine::Log::Level::Error;
    if (cl.verbose) level = engine::Log::Level::Info;
    engine::Log::SetEchoLevel(level);
    // VELMORA_QUIET=1 keeps standard error silent (the log file still gets every line).
    if (const char* quiet = std::getenv("VELMORA_QUIET"); quiet && quiet[0] == '1') {
        engine::Log::SetEcho(false);
    }
    if (!wanted.empty() && wanted != "info" && wanted != "warning" && wanted != "error") {
        engine::Log::Warning("VELMORA_LOG: expected info, warning or error, not " + wanted);
    }
}

// Tells the player that the game cannot start: on a screen of its own in a window run (with a
// desktop dialog when no window opens), on standard error for the others. The screen's button
// quits, unless another action is named.
void Refuse(const CommandLine& cl, const std::string& text,
            const std::string& title = "Velmora cannot start", const std::string& button = "Quit",
            std::function<void()> action = nullptr) {
    std::fprintf(stderr, "velmora: %s\n", text.c_str());
    if (cl.run != CommandLine::Run::Window) return;
    if (action) {
        MessageScreen::Register(title, text, button, std::move(action));
    } else {
        MessageScreen::Register(title, text);
    }
    engine::WindowOptions options;
    if (cl.frames >= 0) {
        options.maxFrames = cl.frames;
        options.idle = false;
    }
    if (!engine::Engine::LoadSceneNow(MessageScreen::SCENE) || engine::Window::Run(options) != 0) {
        engine::MessageBox::ShowError("Velmora", text);
    }
    engine::Engine::Reset();
}

// The level pack: --pack when given, else the first of the shipped places that holds one.
// Empty (after telling the player where it looked) when there is none.
std::filesystem::path FindPack(const CommandLine& cl, const char* argv0) {
    if (!cl.pack.empty()) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(cl.pack, ec)) return cl.pack;
        Refuse(cl, "The level pack " + cl.pack + " does not exist.");
        return {};
    }
    auto places = DataFiles::Places(DataFiles::ProgramFolder(argv0), std::getenv("XDG_DATA_DIRS"));
    if (auto found = DataFiles::Find("velmora.pack", places)) return *found;
    std::string text = "No level pack (velmora.pack) was found. The game looked in:";
    for (const auto& p : places) text += "\n  " + p.string();
    text += "\nReinstall the game, or name a pack with --pack FILE.";
    Refuse(cl, text);
    return {};
}

// What a browser tab that is not the writer shows (and the one that stood down for another).
constexpr const char* OTHER_TAB_TITLE = "Velmora is open in another tab";
constexpr const char* OTHER_TAB_TEXT =
    "Velmora plays in one tab at a time, so that nothing found in either is lost.\n\n"
    "Play here saves the game in the other tab and goes on with it in this one.";

// The message screen of a tab that is not the writer, with "Play here".
void RegisterOtherTabScreen() {
    MessageScreen::Register(OTHER_TAB_TITLE, OTHER_TAB_TEXT, "Play here",
                            [] { engine::PageLock::TakeOver(); });
}

// Points the engine at the player's data folder, takes its writer lock, opens the preference
// store and names the pack; false (after telling the player) when the game cannot start.
bool OpenStorage(const CommandLine& cl, const char* argv0) {
    std::filesystem::path pack = FindPack(cl, argv0);
    if (pack.empty()) return false;
    // A browser tab plays only while it holds the profile's writer lock; this one reads nothing
    // and writes nothing until its player takes over.
    if (engine::PageLock::HeldElsewhere()) {
        Refuse(cl, OTHER_TAB_TEXT, OTHER_TAB_TITLE, "Play here",
               [] { engine::PageLock::TakeOver(); });
        return false;
    }
    std::filesystem::path root = cl.dataDir.empty()
                                     ? engine::DataFolder::PlatformRoot("Velmora", "Velmora")
                                     : std::filesystem::path(cl.dataDir);
    std::string folderProblem;
    if (root.empty() || !engine::DataFolder::CreateFolder(root, &folderProblem)) {
        const std::string name = root.empty() ? "The data folder" : "The data folder " + root.string();
        Refuse(cl, name + " cannot be used (" +
                       (root.empty() ? "no per-user folder: HOME is not set" : folderProblem) +
                       "); use --data-dir DIR to keep the player's data in another folder.");
        return false;
    }
    // One writer per data folder: a second game would overwrite what the first one saves.
    const auto lock = engine::FolderLock::Acquire(root);
    if (lock == engine::FolderLock::Result::Busy) {
        Refuse(cl, "Velmora is already running (data folder " + root.string() + ").");
        return false;
    }
    if (lock == engine::FolderLock::Result::Refused) {
        Refuse(cl, "The data folder " + root.string() + " cannot be used: " +
                       engine::FolderLock::Problem() + ".");
        return false;
    }
    engine::DataFolder::SetRoot(root);
    engine::Log::SetFile(root / LOG_FILE, LOG_FILE_BYTES);
    if (lock == engine::FolderLock::Result::Held) engine::DataFolder::RemoveStaleTemporaries();
    engine::PrefStore::Instance().Open(root);
    // Commits and the progress files' writes run on one writer thread, in the order made, so no
    // frame (nor the first) waits on the disk.
    engine::PrefStore::Instance().WriteInBackground(true);
    engine::DataFolder::WriteInBackground(true);
    Prefs::CheckStoredValues();
    ConfigOverride::Install();
    // A window run checks the records against their digest, and the catalogue against the
    // records, while its window opens (RunWindow asks for the verdict before the first frame);
    // the other runs check them here.
    engine::Resources::SetContentCheck(&Zenivo::Utils::CatalogueCheck);
    engine::Resources::SetPackFile(pack.string(), cl.run == CommandLine::Run::Window);
    // A pack whose catalogue cannot be trusted is refused as a missing one is.
    if (auto problem = Zenivo::Utils::PackProblem()) {
        Refuse(cl, *problem + ".");
        return false;
    }
    return true;
}

// Saves what the player has earned before the program ends (nothing when the game was refused
// after its start: nothing was earned).
void CloseStorage(bool save = true) {
    engine::Engine::Reset();
    platform::Services::Shutdown();
    if (save) engine::PrefStore::Instance().Save();
    engine::PrefStore::Instance().Close();
    engine::DataFolder::WriteInBackground(false);
}

// Sets the level asked for with --level (W:S:L, 0-based) as the one to play.
void ApplyLevel(const CommandLine& cl) {
    // The parser accepted only a real address, so this never wraps to another level.
    const std::optional<LevelAddress> at = LevelAddress::Parse(cl.level);
    if (!at) return;
    GameState::currentWorld = at->world;
    GameState::currentSubWorld = at->subWorld;
    GameState::currentLevel = at->level;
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
    RandomProgressController::SetCurrentMode(mode);
}

// Registers the scenes and loads the one asked for (or the first of the build).
bool StartScene(const CommandLine& cl) {
    // The scene is built for the canvas of the size asked for (a window resized later lays it
    // out again).
    if (cl.width > 0) engine::Camera::SetScreenSize(cl.width, cl.height);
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

// In the browser the page learns when the bot's saves are durable, so it may reload safely.
void ReportBotEnd(int code) {
    if (!engine::StorageSync::Deferred()) return;
    engine::StorageSync::WhenDurable([code] {
        if (code == 0) {
            std::puts("velmora: bot done");
        } else {
            std::printf("velmora: bot stopped (exit %d)\n", code);
        }
        std::fflush(stdout);
    });
}

int RunHeadless(const CommandLine& cl) {
    // The bots and a headless run play in a canvas of the shape asked for.
    if (cl.width > 0) engine::Camera::SetScreenSize(cl.width, cl.height);
    if (cl.bot > 0 && cl.scene == SceneNames::MAIN) {
        int code = VerseBot::Run(cl.level, cl.mode, std::cout, cl.words);
        CloseStorage();
        return code;
    }
    if (cl.bot > 0 && cl.scene.empty()) {
        int code = MenuBot::Run(cl.bot, cl.mode, cl.book, std::cout);
        CloseStorage();
        ReportBotEnd(code);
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

// Opens the dialog asked for with --dialog over the started scene, as the game itself would
// (a reward dialog with its amount). Null when the scene has no such dialog.
Dialog* OpenDialog(const std::string& name) {
    engine::HeadlessDriver driver;
    // The scene's controllers and dialog layer come to life in its first frames; what the scene
    // opens by itself on entry (a daily reward, the rating prompt) is closed, so the picture
    // shows the dialog asked for.
    for (int i = 0; i < 60 && !engine::Engine::QuitRequested(); ++i) driver.Step();
    const std::optional<DialogType> type = DialogController::TypeFromName(name);
    // The dialog asked for, when the scene opened it by itself (the daily reward of a day's
    // first start), is pictured as the player meets it: set up by the game, with its own text.
    if (type && DialogController::instance() &&
        DialogController::instance()->IsDialogShowing(*type)) {
        return DialogController::instance()->current.Get();
    }
    for (int i = 0; i < 8 && DialogController::AnyDialogShowing(); ++i) {
        DialogController::instance()->CloseCurrentDialog();
        driver.Step(20);
    }
    DialogController* dc = DialogController::instance();
    if (!type || !dc || !dc->HasTemplate(*type)) {
        std::fprintf(stderr, "velmora: the scene %s has no dialog %s\n",
                     engine::Engine::ActiveSceneName().c_str(), name.c_str());
        return nullptr;
    }
    if (*type == DialogType::DailyReward) {
        // Opened the way a day's first start opens it, with its first-launch greeting.
        DailyRewardOffer::Show(ServicesSetup::DAILY_REWARDS,
                               Prefs::GetDayAction(ServicesSetup::DAILY_ACTION) < 0);
        // The dialog shown (GetDialog would build another copy, and the one on screen would pay).
        return dc->IsDialogShowing(*type) ? dc->current.Get() : nullptr;
    }
    // The statistics show the stored figures, as Home's chart button opens them.
    if (*type == DialogType::Statistics) return StatisticsDialog::Open();
    // The meaning card as a tap on a found word of the verse in play opens it: the verse's
    // longest hidden word that has an original word there.
    if (*type == DialogType::Meaning) {
        const MainController* play = MainController::instance();
        if (!play) {
            std::fprintf(stderr, "velmora: the meaning card opens over the play screen (MainEx)\n");
            return nullptr;
        }
        std::vector<std::string> words;
        std::string_view list = play->gameLevel.regularWordsString;
        while (!list.empty()) {
            const size_t bar = list.find('|');
            if (bar != 0) words.emplace_back(list.substr(0, bar));
            list = bar == std::string_view::npos ? std::string_view() : list.substr(bar + 1);
        }
        std::stable_sort(words.begin(), words.end(),
                         [](const auto& a, const auto& b) { return a.size() > b.size(); });
        const LevelAddress verse{play->world, play->subWorld, play->level};
        for (const std::string& word : words) {
            if (Originals::ForWord(verse.world, verse.subWorld, verse.level, word).empty()) continue;
            if (MeaningDialog* card = MeaningDialog::Show(word, verse)) return card;
        }
        return words.empty() ? nullptr : MeaningDialog::Show(words.front(), verse);
    }
    if (*type == DialogType::Calendar) return CalendarDialog::Open();
    if (*type == DialogType::Milestones) return MilestonesDialog::Open();
    if (*type == DialogType::MyVerses) return MyVersesDialog::Open();
    if (*type == DialogType::Milestone) {
        // The card of the first milestone earned, or of the first of all.
        const auto earned = Milestones::Earned();
        return MilestoneDialog::Show(earned.empty() ? Milestones::All().front().id
                                                    : earned.begin()->first);
    }
    // A finishing card as Genesis 1, Genesis or the whole Bible would show it in the classic
    // mode, its coins flying to the balance (nothing is paid: the balance counts up to itself).
    for (auto kind : {CompletionDialog::Kind::Chapter, CompletionDialog::Kind::Book,
                      CompletionDialog::Kind::Bible}) {
        if (*type != CompletionDialog::TypeOf(kind)) continue;
        CompletionDialog::Completion c;
        c.kind = kind;
        c.world = 1;
        c.subWorld = 0;
        if (kind == CompletionDialog::Kind::Chapter) {
            c.verses = CompletionDialog::ChapterVerses(1, 0);
            c.days = 2;
            c.coins = CompletionRewards::CHAPTER;
        } else if (kind == CompletionDialog::Kind::Book) {
            c.verses = CompletionDialog::BookVerses(1);
            c.days = 23;
            c.coins = CompletionRewards::BookAmount(Zenivo::Utils::GetNumSubworlds(1));
        } else {
            for (int32_t w = 1; w < Zenivo::Utils::GetNumWorlds(); ++w) {
                c.verses += CompletionDialog::BookVerses(w);
            }
            c.days = 412;
            c.coins = CompletionRewards::BIBLE;
        }
        c.balanceBefore = std::max(0, CurrencyController::GetBalance() - c.coins);
        return CompletionDialog::Open(c);
    }
    Dialog* dialog = dc->GetDialog(*type);
    if (!dialog) return nullptr;
    if (auto* reward = dynamic_cast<DailyRewardDialog*>(dialog)) {
        reward->SetAmount(
            ConfigController::Config().rewardedVideoAmount);
    }
    dc->ShowDialog(dialog, DialogShow::STACK);
    return dialog;
}

int RunScreenshot(const CommandLine& cl) {
    if (!StartScene(cl)) return 2;
    Dialog* dialog = nullptr;
    if (!cl.dialog.empty()) {
        dialog = OpenDialog(cl.dialog);
        if (!dialog) {
            CloseStorage();
            return 1;
        }
    }
    engine::Ref<Dialog> shown(dialog);
    bool ok = engine::Offscreen::RenderScreenshot(cl.screenshot, cl.frames < 0 ? 30 : cl.frames,
                                                  cl.width > 0 ? cl.width : 720,
                                                  cl.height > 0 ? cl.height : 1280);
    // A reward opened only to be pictured pays nothing when the run ends.
    if (auto* reward = dynamic_cast<DailyRewardDialog*>(shown.Get())) reward->pays = false;
    CloseStorage();
    if (!ok) return 1;
    std::printf("velmora: wrote %s\n", cl.screenshot.c_str());
    return 0;
}

// Prints the verse of the day (of --date, or today): its reference, then its text.
int PrintVerseOfTheDay(const CommandLine& cl, const char* argv0) {
    const std::filesystem::path pack = FindPack(cl, argv0);
    if (pack.empty()) return 1;
    engine::Resources::SetPackFile(pack.string());
    const auto date = cl.date.empty() ? VerseOfTheDay::Today() : *VerseOfTheDay::ParseDate(cl.date);
    const auto verse = VerseOfTheDay::ForDate(date);
    if (!verse) {
        std::fprintf(stderr, "velmora: %s holds no verses of the day\n", pack.c_str());
        return 1;
    }
    std::printf("%s\n%s\n", VerseOfTheDay::Reference(*verse).c_str(), verse->text.c_str());
    return 0;
}

// Writes every sound into the folder asked for, at the default volumes: the preference store is
// a fresh one in a temporary folder, so the player's own data is not touched.
int RenderSounds(const CommandLine& cl) {
    std::error_code ec;
    std::filesystem::path temp = std::filesystem::temp_directory_path(ec) / "velmora-sounds-XXXXXX";
    std::string pattern = temp.string();
    if (ec || !mkdtemp(pattern.data())) {
        std::fprintf(stderr, "velmora: no temporary folder for the render\n");
        return 1;
    }
    bool ok = engine::PrefStore::Instance().Open(pattern);
    ok = ok && SoundRender::Run(cl.renderSounds, std::cout);
    engine::Engine::Reset();
    engine::PrefStore::Instance().Close();
    std::filesystem::remove_all(pattern, ec);
    if (!ok) std::fprintf(stderr, "velmora: the sounds were not all written\n");
    return ok ? 0 : 1;
}

int RunWindow(const CommandLine& cl, const char* argv0) {
    // The first scene is built in the shape of the window it opens in.
    const int storedW = Prefs::windowWidth.Get(), storedH = Prefs::windowHeight.Get();
    if (cl.width > 0) {
        engine::Camera::SetScreenSize(cl.width, cl.height);
    } else if (storedW >= 200 && storedH >= 200 && storedW <= 16384 && storedH <= 16384 &&
               !Prefs::windowFullscreen.Get()) {
        engine::Camera::SetScreenSize(storedW, storedH);
    }
    if (!StartScene(cl)) return 2;
    // Another browser tab takes over: everything is saved, nothing more is written, and this tab
    // shows the other tab's message (its player can take the game back).
    engine::PageLock::SetStandDown([] {
        if (auto* progress = RandomProgressController::instance()) progress->WritePending();
        engine::PrefStore::Instance().Save();
        engine::PrefStore::Instance().Close();
        RegisterOtherTabScreen();
        engine::Engine::LoadScene(MessageScreen::SCENE);
    });
    engine::WindowOptions options;
    auto places = DataFiles::Places(DataFiles::ProgramFolder(argv0), std::getenv("XDG_DATA_DIRS"));
    if (auto icon = DataFiles::Find("icon.png", places)) options.iconFile = icon->string();
    if (cl.frames >= 0) {
        // A run of so many frames runs them all, changed or not.
        options.maxFrames = cl.frames;
        options.idle = false;
    }
    options.barColor = Theme::LETTERBOX;
    options.title = "Velmora";
    // The window opens where the player left it; a stored size out of reason reads as the
    // default, and a window that no longer fits a screen is centred by the system.
    const int w = Prefs::windowWidth.Get(), h = Prefs::windowHeight.Get();
    if (w >= 200 && h >= 200 && w <= 16384 && h <= 16384) {
        options.width = w;
        options.height = h;
    }
    if (cl.width > 0) {
        options.width = cl.width;
        options.height = cl.height;
    }
    options.positioned = Prefs::windowPlaced.Get();
    options.x = Prefs::windowX.Get();
    options.y = Prefs::windowY.Get();
    options.fullscreen = Prefs::windowFullscreen.Get();
    options.onPlacement = [](const engine::WindowPlacement& p) {
        Prefs::windowPlaced = p.positioned;
        Prefs::windowX = p.x;
        Prefs::windowY = p.y;
        Prefs::windowWidth = p.width;
        Prefs::windowHeight = p.height;
        Prefs::windowFullscreen = p.fullscreen;
    };
    // Once the first picture is up, the random modes' progress files are read off this thread,
    // so the first menu screen finds them read.
    options.afterFirstFrame = [] {
        if (auto* progress = RandomProgressController::instance()) progress->WarmUp();
    };
    // The pack's records were checked while the window opened: a damaged pack is refused on
    // the window's own screen before anything read from it is shown.
    std::optional<std::string> refused;
    options.beforeFirstFrame = [&refused] {
        if (!engine::Resources::TakeCheck()) return;
        refused = Zenivo::Utils::PackProblem().value_or("the level pack is damaged") + ".";
        std::fprintf(stderr, "velmora: %s\n", refused->c_str());
        MessageScreen::Register("Velmora cannot start", *refused);
        engine::Engine::LoadSceneNow(MessageScreen::SCENE);
    };
    // The player's data is saved before the window goes.
    options.onQuit = [&refused] {
        if (!refused) engine::PrefStore::Instance().Save();
    };
    int code = engine::Window::Run(options);
    // A window that never opened still tells of a damaged pack.
    if (!refused && engine::Resources::TakeCheck()) {
        refused = Zenivo::Utils::PackProblem().value_or("the level pack is damaged") + ".";
        Refuse(cl, *refused);
    }
    CloseStorage(!refused);
    return refused ? 1 : code;
}

}  // namespace

int main(int argc, char** argv) {
    // Big buffers (music tracks, pictures) go back to the system when freed, so a long session's
    // memory stays flat.
    engine::HeapPolicy::ReturnLargeBlocks();
    CommandLine cl = CommandLine::Parse(std::vector<std::string>(argv, argv + argc));
    if (!cl.valid) {
        std::fprintf(stderr, "velmora: %s\n%s", cl.error.c_str(), CommandLine::Usage().c_str());
        return 2;
    }
    if (cl.seed) engine::Random::Seed(*cl.seed);
    ConfigureLog(cl);
    Theme::InstallFonts(
        DataFiles::Places(DataFiles::ProgramFolder(argv[0]), std::getenv("XDG_DATA_DIRS")));
    switch (cl.run) {
        case CommandLine::Run::Help:
            std::fputs(CommandLine::Usage().c_str(), stdout);
            return 0;
        case CommandLine::Run::Version:
            std::printf("velmora %s\n", VELMORA_VERSION);
            return 0;
        case CommandLine::Run::VerseOfTheDay:
            return PrintVerseOfTheDay(cl, argv[0]);
        case CommandLine::Run::RenderSounds:
            return RenderSounds(cl);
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
            return RunWindow(cl, argv[0]);
    }
    return 2;
}
