/*
 * Plays a single verse without a player by turning the word the session asks for into a finger
 * path over the letter wheel. Run checks its arguments, sets the game state, loads the play scene
 * and then loops: WheelReady gates each pass, SlotsFor maps the word to points and Drag feeds them
 * to the driver. Game time moves on only through the driver's steps, so each wait is a step
 * followed by a fresh look at the scene. The end of the verse arrives through the play
 * controller's event, whose handler writes into Run's local variables.
 */
#include "bots/VerseBot.h"

#include <cctype>
#include <cstdio>
#include <ostream>

#include "content/GameState.h"
#include "content/LevelAddress.h"
#include "content/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "play/LineDrawer.h"
#include "play/LineWordEx.h"
#include "play/MainController.h"
#include "play/Pan.h"
#include "play/PlayActions.h"
#include "play/VerseInProgress.h"
#include "play/WordRegionEx.h"
#include "progress/ModeType.h"
#include "progress/Prefs.h"
#include "progress/RandomProgressController.h"
#include "scenes/SceneList.h"

namespace {

std::string Upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

bool VerseBot::WheelReady() {
    const Pan* pan = Pan::instance();
    const MainController* play = MainController::instance();
    if (!pan || !play || play->Session().CurrentWord().empty() || pan->letterTexts.empty())
        return false;
    if (PlayActions::IsDialogShowing()) return false;
    // One missing or inactive label is enough to hold the bot back, so it never drags over a wheel
    // that is only partly shown.
    for (const auto& label : pan->letterTexts) {
        if (!label || !label->gameObject()->activeInHierarchy()) return false;
    }
    // A scene without a line drawer does not block; only a drag still in progress does.
    if (const LineDrawer* drawer = LineDrawer::instance(); drawer && drawer->isDragging)
        return false;
    // The word answered (its row, or an anagram's, revealed and still animating): wait for the
    // next word.
    if (play->Session().Answered()) return false;
    return true;
}

std::vector<engine::Vec2> VerseBot::SlotsFor(const std::string& word) {
    std::vector<engine::Vec2> out;
    const Pan* pan = Pan::instance();
    if (!pan || !pan->letterPositions) return out;
    const std::string upper = Upper(word);
    const std::string slots = Upper(pan->panWord);
    // Marks slots already taken, so a repeated letter gets a slot of its own. On the wheel ALLY
    // the word ALL takes slots 0, 1 and 2; without the marks both Ls would land on slot 1.
    std::vector<bool> used(slots.size(), false);
    for (char c : upper) {
        bool found = false;
        // Bounded by both lengths, since the wheel's word and its list of positions are separate
        // and a letter without a position cannot be pressed.
        for (size_t p = 0; p < slots.size() && p < pan->letterPositions->size(); ++p) {
            if (!used[p] && slots[p] == c) {
                used[p] = true;
                out.push_back((*pan->letterPositions)[p]);
                found = true;
                break;
            }
        }
        // A single unmatched letter discards the slots gathered so far, so the caller gets a whole
        // path or none.
        if (!found) return {};
    }
    return out;
}

void VerseBot::Drag(engine::HeadlessDriver& driver, const std::vector<engine::Vec2>& slots,
                    int framesPerLetter) {
    if (slots.empty()) return;
    driver.PressWorld(slots[0]);
    driver.Step(framesPerLetter);
    for (size_t i = 1; i < slots.size(); ++i) {
        // Starts at 1 because the finger already rests on the previous slot, and ends exactly on
        // the next one: with 3 frames the points lie at 1/3, 2/3 and 1 of the way. The step after
        // each move lets the game see that point. Four letters take 3 + 3 * 3 + 1 = 13 frames.
        for (int f = 1; f <= framesPerLetter; ++f) {
            driver.MoveWorld(engine::Vec2::Lerp(slots[i - 1], slots[i],
                                                static_cast<float>(f) / framesPerLetter));
            driver.Step();
        }
    }
    driver.ReleaseWorld(slots.back());
    driver.Step();
}

int VerseBot::Run(const std::string& levelText, const std::string& modeText, std::ostream& out,
                  int maxWords) {
    const std::optional<LevelAddress> at = LevelAddress::Parse(levelText);
    if (!at) {
        out << "velmora: --level takes W:S:L (three whole numbers from 0), not \"" << levelText
            << "\"\n";
        return 2;
    }
    std::optional<ModeType> parsed = ModeFromName(modeText);
    if (!parsed) {
        out << "velmora: --mode takes classic, chapter, book or bible, not \"" << modeText
            << "\"\n";
        return 2;
    }
    const ModeType mode = *parsed;
    // Both arguments have parsed by this point, so a bad one leaves the game state untouched. The
    // level and mode are set before the load so that anything the load runs already sees them.
    GameState::currentWorld = at->world;
    GameState::currentSubWorld = at->subWorld;
    GameState::currentLevel = at->level;
    RandomProgressController::SetCurrentMode(mode);

    SceneList::RegisterAll();
    if (!engine::Engine::LoadSceneNow(SceneNames::MAIN)) {
        out << "velmora: the play scene could not be loaded\n";
        return 2;
    }
    // Adds a progress controller only when none exists after the load, and keeps the new one
    // across scene changes.
    if (!RandomProgressController::instance()) {
        engine::GameObject* keeper = engine::GameObject::Create("RandomProgress");
        keeper->AddComponent<RandomProgressController>();
        keeper->DontDestroyOnLoad();
    }

    bool finished = false;
    // The handler fills in name and finishFrame at the moment the verse ends, because the current
    // drag may still step further and the controller may be gone by the time the result is
    // printed.
    std::string name;
    long finishFrame = 0;
    int words = 0;
    engine::HeadlessDriver driver;
    // The stored total runs on across verses, so the result line prints the difference: 40 before
    // and 43 after gives 3 extra words.
    const int32_t extrasBefore = Prefs::totalExtraAdded.Get();
    // The handler holds references to locals of this function, so each return below must remove it
    // first; a later event would otherwise write to dead variables.
    const auto id = MainController::onVerseFinished.Add([&] {
        finished = true;
        finishFrame = driver.frames();
        // The bot reports the verse in the reference form ("Gen 1 : 1").
        if (const MainController* mc = MainController::instance()) {
            name = MainController::LevelName(mc->world, mc->subWorld, mc->gameLevel);
        }
    });

    // The start step chooses the verse and takes up one left in the middle.
    driver.Step();
    // Zero counts as resumed too; a negative value means no verse was taken up.
    if (const MainController* mc = MainController::instance();
        mc && VerseInProgress::resumedWords >= 0) {
        words = VerseInProgress::resumedWords;
        out << "resumed " << mc->world << ":" << mc->subWorld << ":" << mc->level << " with "
            << words << " words found\n";
    }
    // The limit applies to this run alone: resumed with 4 words and a limit of 2, the loop stops
    // at 6.
    const int wordsBefore = words;

    while (!finished && driver.frames() < MAX_FRAMES) {
        if (engine::Engine::ActiveSceneName() != SceneNames::MAIN) break;
        // WheelReady stays false while a dialog shows, so Back is pressed here rather than waiting
        // the dialog out.
        if (PlayActions::IsDialogShowing()) {
            driver.PressKey(engine::Input::Key::Back);
            driver.Step();
            continue;
        }
        if (!WheelReady()) {
            const MainController* play = MainController::instance();
            // An empty batch list means there is no verse only after the first 10 frames; before
            // that the loop just steps on.
            if (driver.frames() > 10 && play && play->Session().Batches().empty()) {
                out << "velmora: no verse to play for " << levelText << " in the " << modeText
                    << " mode\n";
                MainController::onVerseFinished.Remove(id);
                return 1;
            }
            driver.Step();
            continue;
        }
        // The instance needs no null check here: WheelReady has just found it, and no step has run
        // since.
        const std::string word = MainController::instance()->Session().CurrentWord();
        std::vector<engine::Vec2> slots = SlotsFor(word);
        if (slots.empty()) {
            out << "velmora: the wheel does not hold the letters of \"" << word << "\"\n";
            MainController::onVerseFinished.Remove(id);
            return 1;
        }
        Drag(driver, slots);
        ++words;
        // Wait until the answer has been taken (the row revealed) before looking again.
        driver.Step();
        // When the last permitted word also completes the verse, the finished flag skips this exit
        // and the normal result line is printed.
        if (maxWords > 0 && words - wordsBefore >= maxWords && !finished) {
            MainController::onVerseFinished.Remove(id);
            const MainController* mc = MainController::instance();
            out << (mc ? MainController::LevelName(mc->world, mc->subWorld, mc->gameLevel)
                       : levelText)
                << ": left after " << words << " words found\n";
            return 0;
        }
    }
    MainController::onVerseFinished.Remove(id);
    if (!finished) {
        if (engine::Engine::ActiveSceneName() != SceneNames::MAIN) {
            out << "velmora: the play scene left for " << engine::Engine::ActiveSceneName()
                << " before the verse " << levelText << " was finished\n";
        } else {
            out << "velmora: the verse " << levelText << " was not finished within " << MAX_FRAMES
                << " frames\n";
        }
        return 1;
    }
    // The controller may have gone with its scene; the hint count is then reported as 0 and no
    // progress is forgotten.
    const MainController* mc = MainController::instance();
    const int32_t hints = mc ? Prefs::GetNumHint(mc->world, mc->subWorld, mc->level) : 0;
    // The play screen alone: no preview follows to record the verse, so it is finished here.
    if (mc) VerseInProgress::Forget(mc->world, mc->subWorld, mc->level);
    out << name << ": " << words << " words found, "
        << (Prefs::totalExtraAdded.Get() - extrasBefore) << " extra words, " << hints << " hints, "
        << finishFrame << " frames\n";
    return 0;
}
