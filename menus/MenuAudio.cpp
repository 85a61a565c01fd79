/*
 * Passes menu sound requests to the Sound and Music players.
 */
#include "menus/MenuAudio.h"

#include "engine/core/Random.h"
#include "ui/Music.h"
#include "ui/Sound.h"

void MenuAudio::PlayButton() {
    if (Sound::instance()) Sound::instance()->PlayButton(Sound::Button::Default);
}

void MenuAudio::PlayGameMusic() {
    int pick = engine::Random::Range(0, 3);
    if (Music::instance()) {
        // Adding the pick needs Main_0 to Main_2 to be consecutive values.
        Music::instance()->Play(
            static_cast<Music::Type>(static_cast<int>(Music::Type::Main_0) + pick));
    }
}
