/*
 * Stateless calls into the Sound and Music singletons, each looked up when the call is made.
 */
#include "menus/MenuAudio.h"

#include "ui/Music.h"
#include "ui/Sound.h"

void MenuAudio::PlayButton() {
    if (Sound::instance()) Sound::instance()->PlayButton(Sound::Button::Default);
}

void MenuAudio::PlayGameMusic() {
    if (Music::instance()) Music::instance()->PlayNextGameTrack();
}
