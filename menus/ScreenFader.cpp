/*
 * Runs a scene change as a chain: GotoScene starts a fade out, its callback loads the scene, and
 * the engine's scene-loaded event starts the fade in. Awake ties the chain to SceneLoader by
 * filling its two hooks, and OnDestroy empties them again. loading_ blocks a second request until
 * a scene arrives, while dark_ stays true until the fade in has ended.
 */
#include "menus/ScreenFader.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/HeldFrame.h"
#include "engine/ui/Image.h"
#include "flow/SceneLoader.h"
#include "ui/Timer.h"

void ScreenFader::Awake() {
    // A duplicate leaves before it touches the hooks, and its OnDestroy stops at the same instance
    // check, so the hooks of the first fader survive.
    if (instance() && instance() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    MakeCurrent(this);
    // Inside the persistent bundle it lives as long as the bundle; alone it keeps itself.
    if (!gameObject()->parent()) gameObject()->DontDestroyOnLoad();
    if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
    // Remembers the colour the overlay was built with, because FadeIn turns it clear and later
    // fades must restore it.
    if (overlay) veil_ = overlay->color;
    loadedId_ = engine::Engine::SceneLoaded().Add([this](const std::string&) { OnSceneLoaded(); });
    SceneLoader::fadedSceneLoad = [this](const std::string& sceneName) { GotoScene(sceneName); };
    SceneLoader::fadedSceneIndexLoad = [this](int sceneIndex) { GotoScene(sceneIndex); };
}

void ScreenFader::OnDestroy() {
    if (instance() != this) return;
    engine::Engine::SceneLoaded().Remove(loadedId_);
    SceneLoader::fadedSceneLoad = nullptr;
    SceneLoader::fadedSceneIndexLoad = nullptr;
    ForgetCurrent(this);
}

void ScreenFader::FadeOut(std::function<void()> onComplete) {
    if (animator) animator->SetTrigger("fade_out");
    if (overlay) {
        overlay->color = veil_;
        overlay->SetEnabled(true);
    }
    if (held) held->SetEnabled(false);
    dark_ = true;
    Timer::Schedule(this, DURATION, [this, onComplete = std::move(onComplete)] {
        // Must come before onComplete: OnSceneLoaded fades in only if it finds the animator in
        // this state when the new scene arrives.
        if (animator) animator->Play(OUT_STATE);
        if (onComplete) onComplete();
    });
}

void ScreenFader::FadeIn(std::function<void()> onComplete) {
    if (animator) animator->SetTrigger("fade_in");
    // The veiled old screen, as last shown, dissolves; the overlay stays, clear, for the presses.
    if (held) {
        held->Hold();
        held->SetEnabled(true);
        if (overlay) overlay->color = veil_.WithAlpha(0);
    }
    Timer::Schedule(this, DURATION, [this, onComplete = std::move(onComplete)] {
        if (overlay) {
            overlay->SetEnabled(false);
            overlay->color = veil_;
        }
        if (held) held->SetEnabled(false);
        dark_ = false;
        if (onComplete) onComplete();
    });
}

void ScreenFader::GotoScene(const std::string& sceneName) {
    if (loading_) return;
    loading_ = true;
    FadeOut([sceneName] { SceneLoader::LoadScene(sceneName, false); });
}

void ScreenFader::GotoScene(int sceneIndex) {
    if (loading_) return;
    loading_ = true;
    FadeOut([sceneIndex] { SceneLoader::LoadScene(sceneIndex, false); });
}

bool ScreenFader::IsDark() const {
    return dark_;
}

void ScreenFader::OnSceneLoaded() {
    loading_ = false;
    // A load that did not darken the screen first finds another state here and starts no fade.
    if (animator && animator->IsInState(OUT_STATE)) FadeIn(nullptr);
}
