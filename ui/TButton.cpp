/*
 * A click flips the flag through SetIsOn, which then activates one picture and deactivates the
 * other, skipping unset references.
 */
#include "ui/TButton.h"

#include "engine/core/GameObject.h"

void TButton::SetIsOn(bool value) {
    isOn = value;
    UpdateButton();
}

void TButton::UpdateButton() {
    if (auto* o = on.Get()) o->SetActive(isOn);
    if (auto* o = off.Get()) o->SetActive(!isOn);
}

void TButton::OnButtonClick() {
    MyButton::OnButtonClick();
    SetIsOn(!isOn);
}
