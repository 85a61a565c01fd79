#include "scenes/PersistentBundle.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "flow/DonotDestroyOnLoad.h"
#include "menus/ModeController.h"
#include "progress/RandomProgressController.h"
#include "scenes/MenuScreen.h"
#include "scenes/ServicesSetup.h"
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
        // The tracks are synthesised on a helper thread while the first scene shows.
        SoundBank::PrepareMusic();
        music->musicClips.resize(5);
        music->clipSource = SoundBank::MusicClip;

        engine::GameObject* soundObj = engine::GameObject::Create("Sound", root);
        auto* sound = soundObj->AddComponent<Sound>();
        sound->audioSource = soundObj->AddComponent<engine::AudioSource>();
        sound->loopAudioSource = soundObj->AddComponent<engine::AudioSource>();
        sound->loopAudioSource->SetLoop(true);
        sound->buttonClips = SoundBank::ButtonClips();
        sound->otherClips = SoundBank::OtherClips();

        // The mode holder, the random-mode record and the screen fader carry the player's choice
        // and the fade across scene loads.
        root->AddComponent<ModeController>();
        root->AddComponent<RandomProgressController>();
        MenuScreen::Fader(root);
        // The services: adverts, purchases, analytics, the social client, the configuration.
        ServicesSetup::AddManagers(root);

        root->SetActive(true);
        return root;
    });
}
