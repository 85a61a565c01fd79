#include "scenes/PersistentBundle.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Camera.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/HeldFrame.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingLayer.h"
#include "flow/DonotDestroyOnLoad.h"
#include "menus/MilestoneNotifier.h"
#include "menus/ModeController.h"
#include "menus/ScreenFader.h"
#include "progress/RandomProgressController.h"
#include "scenes/ServicesSetup.h"
#include "scenes/Theme.h"
#include "scenes/UiFactory.h"
#include "ui/Music.h"
#include "ui/Sound.h"
#include "ui/SoundBank.h"

engine::Template PersistentBundle::Template() {
    return engine::Template([](engine::GameObject* parent) -> engine::GameObject* {
        engine::GameObject* root = engine::GameObject::Create("DonotDestroyOnLoad", parent);
        // Built inactive, so every manager is configured before it comes to life.
        root->SetActive(false);
        root->AddComponent<DonotDestroyOnLoad>();

        engine::GameObject* musicObj = engine::GameObject::Create("Music", root);
        auto* musicSource = musicObj->AddComponent<engine::AudioSource>();
        musicSource->SetLoop(true);
        auto* music = musicObj->AddComponent<Music>();
        music->audioSource = musicSource;
        // The menu track is synthesised on a helper thread while the first scene shows; each
        // game track is made ahead while the one before it plays.
        SoundBank::PrepareMusic();
        music->musicClips.resize(5);
        music->clipSource = SoundBank::MusicClip;
        music->prepareSource = SoundBank::Prepare;

        engine::GameObject* soundObj = engine::GameObject::Create("Sound", root);
        auto* sound = soundObj->AddComponent<Sound>();
        sound->audioSource = soundObj->AddComponent<engine::AudioSource>();
        sound->loopAudioSource = soundObj->AddComponent<engine::AudioSource>();
        sound->loopAudioSource->SetLoop(true);
        // The effects are made on a helper thread while the first scene shows.
        SoundBank::PrepareEffects(*sound);

        // The mode holder, the random-mode record and the screen fader carry the player's choice
        // and the fade across scene loads.
        root->AddComponent<ModeController>();
        root->AddComponent<RandomProgressController>();
        // The toast and the card of each milestone as it is earned.
        root->AddComponent<MilestoneNotifier>();
        Fader(root);
        // The keyboard focus ring, above dialogs and adverts, under the fade.
        engine::SortingLayer::Define("FocusRing", 1900);
        auto* ring =
            engine::GameObject::Create("FocusRing", root)->AddComponent<engine::FocusRing>();
        ring->color = Theme::SELECTION;
        ring->sortingLayer = "FocusRing";
        // The services: adverts, purchases, analytics, the social client, the configuration.
        ServicesSetup::AddManagers(root);

        root->SetActive(true);
        return root;
    });
}

engine::GameObject* PersistentBundle::Fader(engine::GameObject* parent) {
    // The veil is three reference canvases wide and high, so it covers a canvas of any shape.
    engine::Vec2 full{engine::Camera::CANVAS_WIDTH, engine::Camera::CANVAS_HEIGHT};
    engine::GameObject* canvas = engine::GameObject::Create("ScreenFader", parent);
    canvas->SetActive(false);
    canvas->SetLocalScale(1.0f / engine::Camera::PIXELS_PER_UNIT);
    canvas->SetSize(engine::Camera::CanvasSize());
    // Leaving, a light veil of the page comes over the old screen; once the new scene is
    // there, the old screen's last picture dissolves into it (a held frame; the blank page
    // stands in where no picture was drawn before). Larger than the canvas, so letterbox bars
    // fade too. The veil also stops presses while the screen changes.
    engine::Image* overlay = UiFactory::Panel(canvas, "Overlay", {0, 0}, full * 3.0f,
                                              Theme::PARCHMENT.WithAlpha(ScreenFader::VEIL));
    overlay->raycastTarget = true;
    overlay->SetEnabled(false);
    engine::GameObject* heldObject = engine::GameObject::Create("HeldFrame", canvas);
    heldObject->SetSize(full * 3.0f);
    auto* held = heldObject->AddComponent<engine::HeldFrame>();
    held->standIn = Theme::PARCHMENT;
    held->SetEnabled(false);
    // Above everything, dialogs, toasts and adverts included.
    engine::SortingLayer::Define("Fader", 2000);
    overlay->sortingLayer = "Fader";
    held->sortingLayer = "Fader";
    auto* anim = canvas->AddComponent<engine::Animator>();
    engine::AnimState in;
    in.name = "ScreenFader_In";
    in.alpha = engine::AnimState::Track<float>{0, 0};
    anim->AddState(in);
    engine::AnimState fadingOut;
    fadingOut.name = "ScreenFader_FadingOut";
    fadingOut.length = ScreenFader::DURATION;
    fadingOut.alpha = engine::AnimState::Track<float>{0, 1};
    fadingOut.next = ScreenFader::OUT_STATE;
    fadingOut.ease = engine::Ease::InOutSine;
    anim->AddState(fadingOut);
    engine::AnimState out;
    out.name = ScreenFader::OUT_STATE;
    out.alpha = engine::AnimState::Track<float>{1, 1};
    anim->AddState(out);
    engine::AnimState fadingIn;
    fadingIn.name = "ScreenFader_FadingIn";
    fadingIn.length = ScreenFader::DURATION;
    fadingIn.alpha = engine::AnimState::Track<float>{1, 0};
    fadingIn.next = "ScreenFader_In";
    fadingIn.ease = engine::Ease::InOutSine;
    anim->AddState(fadingIn);
    anim->SetDefaultState("ScreenFader_In");
    anim->AddTriggerTransition("*", "fade_out", "ScreenFader_FadingOut");
    anim->AddTriggerTransition("*", "fade_in", "ScreenFader_FadingIn");
    auto* fader = canvas->AddComponent<ScreenFader>();
    fader->animator = anim;
    fader->overlay = overlay;
    fader->held = held;
    canvas->SetActive(true);
    return canvas;
}
