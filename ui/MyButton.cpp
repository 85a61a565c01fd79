/*
 * Connects the engine button on the same object to a virtual click handler whose base version
 * plays the default sound.
 */
#include "ui/MyButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/Sound.h"

void MyButton::Start() {
    if (!button) button = gameObject()->GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error("MyButton: no button on \"" + gameObject()->name() + "\"");
        return;
    }
    // The lambda tests this Ref on every click rather than calling through a bare this.
    engine::Ref<MyButton> self(this);
    button->onClick.Add([self] {
        if (self) self->OnButtonClick();
    });
}

void MyButton::OnButtonClick() {
    if (Sound::instance()) Sound::instance()->PlayButton(Sound::Button::Default);
}
