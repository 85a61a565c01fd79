#include "bots/MenuBot.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ostream>
#include <vector>

#include "bots/VerseBot.h"
#include "content/BookAbbrv.h"
#include "content/BookMakerEx.h"
#include "content/BookNames.h"
#include "content/GameState.h"
#include "content/SceneNames.h"
#include "engine/input/Camera.h"
#include "content/Utils.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "menus/Book.h"
#include "menus/DivisionChild.h"
#include "menus/LevelButton.h"
#include "menus/ModeController.h"
#include "menus/PreviewVerseController.h"
#include "menus/ScreenFader.h"
#include "menus/SnapScrollRect.h"
#include "menus/WorldItem.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/HouseAdView.h"
#include "play/LineDrawer.h"
#include "play/MainController.h"
#include "play/Pan.h"
#include "play/PlayActions.h"
#include "progress/CUtils.h"
#include "progress/Prefs.h"
#include "progress/RandomProgressController.h"
#include "progress/SecurePrefs.h"
#include "scenes/SceneList.h"
#include "ui/DialogController.h"

namespace {

std::string Fold(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == ' ' || c == '_') continue;
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// The stored unlock position of a world, read without touching the cached one.
std::pair<int32_t, int32_t> StoredUnlock(int32_t world) {
    std::string text = SecurePrefs::GetString(
        std::string(Prefs::UNLOCKED_INFO_WORLD) + std::to_string(world), "0|0");
    auto list = CUtils::BuildListFromString<int32_t>(text);
    if (list.size() < 2) return {0, 0};
    return {list[0], list[1]};
}

// Every live component of type T in the active scene, in tree order.
template <typename T>
std::vector<T*> FindAll() {
    std::vector<T*> out;
    for (engine::GameObject* root : engine::Engine::ActiveScene()->Roots()) {
        for (T* c : root->GetComponentsInChildren<T>()) out.push_back(c);
    }
    return out;
}

// True when a world point lies on the canvas.
bool OnCanvas(engine::Vec2 p) {
    // The canvas in world units, in whatever shape the window gives it.
    const engine::Vec2 half =
        engine::Camera::CanvasSize() * (0.5f / engine::Camera::PIXELS_PER_UNIT);
    return std::fabs(p.x) < half.x && std::fabs(p.y) < half.y;
}

}  // namespace

// One run of the bot: the driver, the goal and what has been played so far.
struct MenuBot::Session {
    engine::HeadlessDriver driver;
    ModeType mode = ModeType::CLASSIC;
    int32_t book = 1;
    int verses = 0;
    int finished = 0;
    std::ostream* out = nullptr;
    std::string failure;
    long stallFrames = 0;
    std::string lastScene;

    bool Fail(const std::string& reason) {
        failure =
            "velmora: bot stopped in scene " + engine::Engine::ActiveSceneName() + ": " + reason;
        return false;
    }

    // Steps until the scene changes or the frames run out, then until the screen has faded
    // back in; true when it changed.
    bool WaitForScene(const std::string& from, int frames) {
        if (!driver.StepUntil([&] { return engine::Engine::ActiveSceneName() != from; }, frames)) {
            return false;
        }
        WaitForFader();
        return true;
    }

    // Closes an advert card on screen through its close button, as a player would; false (with
    // the reason) when it cannot be closed.
    bool CloseAdverts() {
        for (int tries = 0; tries < 10 && platform::AdNetwork::Instance().ShowingCard(); ++tries) {
            WaitForFader();
            engine::GameObject* close = platform::HouseAdView::CloseButton();
            if (!close) {
                driver.Step();
                continue;
            }
            driver.TapWorld(close->position());
            driver.Step(2);
        }
        if (platform::AdNetwork::Instance().ShowingCard())
            return Fail("an advert cannot be closed");
        return true;
    }

    // Closes a dialog the menus opened on their own (the daily reward, a message) with the back
    // key, as a player would; the reset offer is left for the screen to judge.
    bool CloseDialogs() {
        for (int tries = 0; tries < 10; ++tries) {
            DialogController* dc = DialogController::instance();
            if (!dc || !dc->IsDialogShowing() || dc->IsDialogShowing(DialogType::ResetRandom)) {
                return true;
            }
            driver.PressKey(engine::Input::Key::Back);
            driver.StepSeconds(0.5f);
        }
        return Fail("a dialog cannot be closed");
    }

    // Steps while the screen fader is dark (nothing can be pressed then).
    void WaitForFader() {
        driver.StepUntil(
            [] { return !ScreenFader::instance() || !ScreenFader::instance()->IsDark(); }, 120);
    }

    // Clears what covers the target as a player would: an advert card through its close button,
    // and a dialog the target is not part of (the daily reward, the rating question) through the
    // back key.
    void ClearScreen(engine::GameObject* target) {
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* close = platform::HouseAdView::CloseButton();
            if (close && close->activeInHierarchy()) {
                driver.TapWorld(close->position());
                driver.Step();
                continue;
            }
            DialogController* dc = DialogController::instance();
            Dialog* current = dc ? dc->current.Get() : nullptr;
            if (!current || target->IsChildOf(current->gameObject())) return;
            driver.PressKey(engine::Input::Key::Back);
            driver.Step();
            driver.StepSeconds(0.5f);
        }
    }

    // Presses an active, interactable button by object name; false (with the reason) when it
    // is missing or cannot be pressed.
    bool Press(const std::string& name) {
        engine::GameObject* obj = engine::GameObject::Find(name);
        if (!obj) return Fail("the button \"" + name + "\" is missing");
        return PressObject(obj, name);
    }

    bool PressObject(engine::GameObject* obj, const std::string& what) {
        ClearScreen(obj);
        auto* button = obj->GetComponent<engine::Button>();
        if (!button) return Fail("\"" + what + "\" is not a button");
        if (!button->IsInteractable()) return Fail("the button \"" + what + "\" cannot be pressed");
        engine::Vec2 at = obj->position();
        if (!OnCanvas(at)) return Fail("the button \"" + what + "\" is off the screen");
        int before = button->clickCount();
        driver.TapWorld(at);
        if (button->clickCount() == before)
            return Fail("the press on \"" + what + "\" was not taken");
        return true;
    }

    // Drags a vertical list so that obj comes into the middle of its view; true when it is in
    // view afterwards.
    bool BringIntoView(engine::GameObject* obj) {
        auto* view = obj->GetComponentInParent<engine::ScrollView>();
        if (!view) return true;
        engine::GameObject* viewObj = view->gameObject();
        for (int attempt = 0; attempt < 40; ++attempt) {
            engine::Vec2 local = viewObj->InverseTransformPoint(obj->position());
            float half = viewObj->size().y / 2;
            if (std::fabs(local.y) + obj->size().y / 2 <= half) return true;
            // Content moves with the finger: a row below the middle needs an upward drag.
            float shift = std::clamp(-local.y, -half * 0.8f, half * 0.8f) * viewObj->lossyScale().y;
            engine::Vec2 start = viewObj->position() - engine::Vec2{0, shift / 2};
            engine::Vec2 end = viewObj->position() + engine::Vec2{0, shift / 2};
            driver.PressWorld(start);
            driver.Step();
            for (int f = 1; f <= 20; ++f) {
                driver.MoveWorld(engine::Vec2::Lerp(start, end, f / 20.0f));
                driver.Step();
            }
            // Hold still before lifting, so the list does not glide on.
            for (int f = 0; f < 10; ++f) {
                driver.MoveWorld(end);
                driver.Step();
            }
            driver.ReleaseWorld(end);
            driver.Step(30);
        }
        return Fail("could not bring \"" + obj->name() + "\" into view");
    }

    bool OnSceneChecker() {
        if (WaitForScene(SceneNames::SCENE_CHECKER, 60 * 20)) return true;
        return Fail("the start-up wait did not end");
    }

    bool OnHome() {
        // The title screen may open its daily reward as it comes in.
        driver.StepSeconds(0.5f);
        if (!CloseAdverts() || !CloseDialogs()) return false;
        if (!Press("PlayButton")) return false;
        return WaitForScene(SceneNames::HOME, 120) || Fail("the play button led nowhere");
    }

    bool OnSelectMode() {
        if (DialogController::AnyDialogShowing()) {
            return Fail("the " + std::string(ModeName(mode)) + " mode is finished (reset offered)");
        }
        const char* button = mode == ModeType::CLASSIC   ? "ClassicButton"
                             : mode == ModeType::CHAPTER ? "ChapterButton"
                             : mode == ModeType::BOOK    ? "BookButton"
                                                         : "BibleButton";
        if (!Press(button)) return false;
        if (WaitForScene(SceneNames::SELECT_MODE, 120)) return true;
        return Fail(DialogController::AnyDialogShowing()
                        ? "the " + std::string(ModeName(mode)) + " mode is finished (reset offered)"
                        : "the mode button led nowhere");
    }

    // Leaves a menu of another mode for the mode screen, through its back button.
    bool BackTowardModes() {
        // A copy: the scene's own name goes with the scene once the next one loads.
        const std::string from = engine::Engine::ActiveSceneName();
        if (!Press("Back")) return false;
        return WaitForScene(from, 120) || Fail("back led nowhere");
    }

    bool OnSelectWorld() {
        int32_t target = mode == ModeType::CLASSIC ? NextClassicWorld() : book;
        if (target >= Zenivo::Utils::GetNumWorlds()) return Fail("every book is finished");
        DivisionChild* button = nullptr;
        for (auto* child : FindAll<DivisionChild>()) {
            if (child->world == target) button = child;
        }
        if (!button) return Fail("no button for book " + std::to_string(target));
        engine::GameObject* pager = engine::GameObject::Find("Pager");
        auto* snap = pager ? pager->GetComponent<SnapScrollRect>() : nullptr;
        if (!snap) return Fail("the book pager is missing");
        for (int turns = 0; turns < 12 && !OnCanvas(button->gameObject()->position()); ++turns) {
            float x = button->gameObject()->position().x;
            // No page that way (the book's tile is not laid out yet): a frame, not a press of a
            // disabled button.
            if (x > 0 ? snap->index >= snap->screens - 1 : snap->index <= 0) {
                driver.Step();
                continue;
            }
            if (!Press(x > 0 ? "NextPage" : "PreviousPage")) return false;
            driver.StepUntil([&] { return !snap->lerp; }, 300);
        }
        if (!PressObject(button->gameObject(), button->gameObject()->name())) return false;
        if (WaitForScene(SceneNames::SELECT_WORLD, 120)) return true;
        return Fail(DialogController::AnyDialogShowing() ? "the book is finished (reset offered)"
                                                         : "the book button led nowhere");
    }

    bool OnSelectSubworld() {
        int32_t world = GameState::currentWorld;
        if (mode == ModeType::BOOK || mode == ModeType::BIBLE) return BackTowardModes();
        if (mode == ModeType::CHAPTER && world != book) return BackTowardModes();
        if (mode == ModeType::CLASSIC && world != NextClassicWorld()) return BackTowardModes();
        int32_t chapters = Zenivo::Utils::GetNumSubworlds(world);
        int32_t target = -1;
        if (mode == ModeType::CLASSIC) {
            target = StoredUnlock(world).first;
        } else {
            auto* rp = RandomProgressController::instance();
            for (int32_t s = 0; s < chapters && target < 0; ++s) {
                int32_t n = Zenivo::Utils::GetNumLevels(world, s);
                if (n > 0 && (!rp || rp->DistinctDoneInChapterMode(world, s) < n)) target = s;
            }
        }
        if (target < 0 && mode == ModeType::CHAPTER)
            return Fail("every chapter of the book is done");
        if (target < 0 || target >= chapters) return BackTowardModes();
        driver.Step(2);
        engine::GameObject* row = engine::GameObject::Find("Chapter_" + std::to_string(target));
        if (!row) return Fail("the row of chapter " + std::to_string(target + 1) + " is missing");
        if (!BringIntoView(row)) return false;
        if (!PressObject(row, row->name())) return false;
        return WaitForScene(SceneNames::SELECT_SUBWORLD, 120) || Fail("the chapter led nowhere");
    }

    bool OnSelectLevel() {
        if (mode != ModeType::CLASSIC) return BackTowardModes();
        driver.Step(2);
        LevelButton* current = nullptr;
        for (auto* b : FindAll<LevelButton>()) {
            if (b->state == LevelButton::State::Current) current = b;
        }
        // A finished chapter, or one that is not the next to play: back to the chapters.
        if (!current || GameState::currentWorld != NextClassicWorld()) return BackTowardModes();
        if (!BringIntoView(current->gameObject())) return false;
        if (!PressObject(current->gameObject(), "verse " + std::to_string(current->level + 1))) {
            return false;
        }
        return WaitForScene(SceneNames::SELECT_LEVEL, 120) || Fail("the verse led nowhere");
    }

    bool OnMain() {
        int words = 0;
        const int32_t extrasBefore = Prefs::totalExtraAdded.Get();
        long start = driver.frames();
        while (engine::Engine::ActiveSceneName() == SceneNames::MAIN) {
            if (driver.frames() - start > VerseBot::MAX_FRAMES) {
                return Fail("the verse was not finished in time");
            }
            if (PlayActions::IsDialogShowing()) {
                driver.PressKey(engine::Input::Key::Back);
                driver.Step();
                continue;
            }
            if (platform::AdNetwork::Instance().ShowingCard()) {
                if (!CloseAdverts()) return false;
                continue;
            }
            // A lift the wheel missed (a dialog was up at that moment) leaves it thinking the
            // finger is still down; a player's next touch clears it, and so does this one.
            if (LineDrawer::instance() && LineDrawer::instance()->isDragging &&
                !engine::Input::PointerHeld() && Pan::instance() &&
                Pan::instance()->letterPositions && !Pan::instance()->letterPositions->empty()) {
                engine::Vec2 slot = (*Pan::instance()->letterPositions)[0];
                driver.PressWorld(slot);
                driver.Step();
                driver.ReleaseWorld(slot);
                driver.Step();
                continue;
            }
            if (!VerseBot::WheelReady()) {
                const MainController* play = MainController::instance();
                if (driver.frames() - start > 60 && play && play->Session().Batches().empty() &&
                    play->Session().CurrentWord().empty() && !play->isGameComplete) {
                    return Fail("no verse to play");
                }
                driver.Step();
                continue;
            }
            const std::string word = MainController::instance()->Session().CurrentWord();
            std::vector<engine::Vec2> slots = VerseBot::SlotsFor(word);
            if (slots.empty())
                return Fail("the wheel does not hold the letters of \"" + word + "\"");
            VerseBot::Drag(driver, slots);
            ++words;
            driver.Step();
        }
        if (!CloseAdverts()) return false;
        if (engine::Engine::ActiveSceneName() != SceneNames::PREVIEW_VERSE) {
            return Fail("the play scene did not lead to the verse preview");
        }
        driver.Step();
        auto preview = FindAll<PreviewVerseController>();
        std::string reference = "?";
        int32_t hints = 0;
        if (!preview.empty() && preview[0]->gameLevel) {
            const PreviewVerseController* p = preview[0];
            reference = MainController::LevelName(p->world, p->subWorld, *p->gameLevel);
            // Every hidden word of the verse has been found once the preview opens.
            words = static_cast<int>(
                CUtils::BuildListFromString<std::string>(p->gameLevel->regularWordsString).size());
            hints = Prefs::GetNumHint(p->world, p->subWorld, p->level);
        }
        ++finished;
        *out << ModeName(mode) << " " << reference << ": " << words << " words, "
             << (Prefs::totalExtraAdded.Get() - extrasBefore) << " extras, " << hints << " hints\n";
        out->flush();
        return true;
    }

    bool OnPreview() {
        WaitForFader();
        if (!CloseAdverts()) return false;
        // A finished chapter, book or Bible brings its card (and a milestone its own) shortly
        // after the preview comes in; the player reads it and goes on.
        driver.StepSeconds(PreviewVerseController::COMPLETION_DELAY + 0.1f);
        if (!CloseDialogs()) return false;
        for (int page = 0; page < 3; ++page) {
            if (!Press("NextButton")) return false;
            if (WaitForScene(SceneNames::PREVIEW_VERSE, 90)) return true;
        }
        return Fail("next led nowhere");
    }

    // One step of the bot in whatever scene is active.
    bool Act() {
        if (!CloseAdverts()) return false;
        if (!CloseDialogs()) return false;
        const std::string scene = engine::Engine::ActiveSceneName();
        if (scene == SceneNames::SCENE_CHECKER) return OnSceneChecker();
        // Menus of another mode lead back to the mode screen first.
        bool menu = scene == SceneNames::SELECT_WORLD || scene == SceneNames::SELECT_SUBWORLD ||
                    scene == SceneNames::SELECT_LEVEL;
        if (menu && ModeController::Current() != mode) return BackTowardModes();
        if (scene == SceneNames::HOME) return OnHome();
        if (scene == SceneNames::SELECT_MODE) return OnSelectMode();
        if (scene == SceneNames::SELECT_WORLD) return OnSelectWorld();
        if (scene == SceneNames::SELECT_SUBWORLD) return OnSelectSubworld();
        if (scene == SceneNames::SELECT_LEVEL) return OnSelectLevel();
        if (scene == SceneNames::MAIN) return OnMain();
        if (scene == SceneNames::PREVIEW_VERSE) return OnPreview();
        return Fail("unknown scene");
    }
};

std::optional<int32_t> MenuBot::FindBook(const std::string& name) {
    std::string key = Fold(name);
    if (key.empty()) return 1;
    if (std::all_of(key.begin(), key.end(),
                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) &&
        key.size() <= 2) {
        int32_t n = std::stoi(key);
        if (n >= 1 && n < BOOK_COUNT) return n;
        return std::nullopt;
    }
    for (int32_t w = 1; w < BOOK_COUNT; ++w) {
        if (key == Fold(BookLongName(w)) || key == Fold(std::string(Book::DisplayName(w))) ||
            key == Fold(std::string(BookMakerEx::names[static_cast<size_t>(w)])) ||
            key == Fold(std::string(BookAbbreviation(w)))) {
            return w;
        }
    }
    return std::nullopt;
}

int32_t MenuBot::NextClassicWorld() {
    int32_t world = std::max(0, Prefs::unlockedWorld.Get());
    while (world < Zenivo::Utils::GetNumWorlds() &&
           StoredUnlock(world).first >= Zenivo::Utils::GetNumSubworlds(world)) {
        ++world;
    }
    return world;
}

int MenuBot::Run(int verses, const std::string& modeText, const std::string& bookText,
                 std::ostream& out) {
    auto mode = ModeFromName(modeText);
    if (!mode) {
        out << "velmora: --mode takes classic, chapter, book or bible, not \"" << modeText
            << "\"\n";
        return 2;
    }
    auto book = FindBook(bookText);
    if (!book) {
        out << "velmora: --book: no book named \"" << bookText << "\"\n";
        return 2;
    }
    if (Zenivo::Utils::GetNumWorlds() == 0) {
        out << "velmora: the level pack holds no levels\n";
        return 2;
    }
    SceneList::RegisterAll();
    if (!engine::Engine::LoadSceneNow(SceneList::FirstScene())) {
        out << "velmora: the first scene could not be loaded\n";
        return 2;
    }
    Session s;
    s.mode = *mode;
    s.book = *book;
    s.verses = verses;
    s.out = &out;
    std::string lastScene;
    int sameSceneActs = 0;
    int actsSinceVerse = 0;
    int finishedBefore = 0;
    while (s.finished < verses) {
        std::string scene = engine::Engine::ActiveSceneName();
        sameSceneActs = scene == lastScene ? sameSceneActs + 1 : 0;
        lastScene = scene;
        actsSinceVerse = s.finished == finishedBefore ? actsSinceVerse + 1 : 0;
        finishedBefore = s.finished;
        if (sameSceneActs > 20) {
            s.Fail("nothing changes");
            break;
        }
        // Going round the menus without ever reaching a verse.
        if (actsSinceVerse > 60) {
            s.Fail("no verse is reached");
            break;
        }
        if (!s.Act()) break;
    }
    if (s.finished < verses) {
        out << s.failure << " (after " << s.finished << " of " << verses << " verses)\n";
        return 1;
    }
    // Let the preview finish recording before the run ends.
    s.driver.Step(2);
    return 0;
}
