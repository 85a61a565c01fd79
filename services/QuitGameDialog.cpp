/*
 * Binds the yes button to quitting the app.
 */
#include "services/QuitGameDialog.h"

#include "engine/core/Engine.h"

void QuitGameDialog::Start() {
    YesNoDialog::Start();
    onYesClick = [this] { Quit(); };
}

void QuitGameDialog::Quit() {
    engine::Engine::Quit();
}
