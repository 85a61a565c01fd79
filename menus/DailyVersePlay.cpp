/*
 * Keeps one play of the verse of the day alive across scene loads. Start saves the mode and level
 * on a new object, overwrites the shared GameState and ModeController, and loads the play screen.
 * The object's scene listener later puts the saved values back. The ended flag marks a play as
 * over, so a finished one is ignored even while instance() still returns it.
 */
#include "menus/DailyVersePlay.h"

#include "content/GameState.h"
#include "content/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "flow/SceneLoader.h"
#include "menus/MenuAudio.h"
#include "menus/ModeController.h"
#include "progress/ContinuePoint.h"
#include "progress/Statistics.h"

void DailyVersePlay::Start(const DailyVerseList::Verse& verse) {
    Start(verse, Statistics::Today());
}

int32_t DailyVersePlay::PlayingDay() {
    return instance() && !instance()->ended ? instance()->day : -1;
}

void DailyVersePlay::Start(const DailyVerseList::Verse& verse, int32_t day) {
    ModeType mode = ModeController::Current();
    int32_t w = GameState::currentWorld, s = GameState::currentSubWorld,
            l = GameState::currentLevel;
    // Here GameState already holds the running play's verse and the mode is classic, so saving
    // those would lose the player's own place. Starting day 5 and then day 6 from book mode still
    // returns to book mode.
    if (instance() && !instance()->ended) {
        // A second start keeps what the first one will restore.
        mode = instance()->previousMode;
        w = instance()->previousWorld;
        s = instance()->previousSubWorld;
        l = instance()->previousLevel;
        // Set before Destroy so that the old object's OnDestroy does not clear the hold on
        // ContinuePoint that the new play takes below.
        instance()->ended = true;
        engine::GameObject::Destroy(instance()->gameObject());
    }
    engine::GameObject* obj = engine::GameObject::Create("DailyVersePlay");
    obj->DontDestroyOnLoad();
    obj->SetActive(false);
    auto* play = obj->AddComponent<DailyVersePlay>();
    play->world = verse.world;
    play->subWorld = verse.subWorld;
    play->level = verse.level;
    play->day = day;
    play->previousMode = mode;
    play->previousWorld = w;
    play->previousSubWorld = s;
    play->previousLevel = l;
    // Activated only after every field is filled in.
    obj->SetActive(true);

    // Home's Continue keeps the player's own place, not the verse of the day.
    ContinuePoint::held = true;
    ModeController::Set(ModeType::CLASSIC);
    GameState::currentWorld = verse.world;
    GameState::currentSubWorld = verse.subWorld;
    GameState::currentLevel = verse.level;
    SceneLoader::LoadScene(SceneNames::MAIN, true);
    MenuAudio::PlayGameMusic();
}

bool DailyVersePlay::IsPlaying(int32_t w, int32_t s, int32_t l) {
    return instance() && !instance()->ended && instance()->world == w &&
           instance()->subWorld == s && instance()->level == l;
}

void DailyVersePlay::Awake() {
    MakeCurrent(this);
    sceneLoadedId = engine::Engine::SceneLoaded().Add(
        [this](const std::string& scene) { OnSceneLoaded(scene); });
}

void DailyVersePlay::OnSceneLoaded(const std::string& scene) {
    // The play screen's own load also arrives here and must not end the play.
    if (ended || scene == SceneNames::MAIN || scene == SceneNames::PREVIEW_VERSE) return;
    ended = true;
    ContinuePoint::held = false;
    ModeController::Set(previousMode);
    GameState::currentWorld = previousWorld;
    GameState::currentSubWorld = previousSubWorld;
    GameState::currentLevel = previousLevel;
    engine::GameObject::Destroy(gameObject());
}

void DailyVersePlay::OnDestroy() {
    if (!ended) ContinuePoint::held = false;
    // The listener captures this, so it must not outlive the component; -1 means none was added.
    if (sceneLoadedId >= 0) engine::Engine::SceneLoaded().Remove(sceneLoadedId);
    ForgetCurrent(this);
}
