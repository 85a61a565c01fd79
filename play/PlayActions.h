#pragma once

#include <string>

class Compliment;

// The play screen's links to the user-interface framework: the sounds, the compliment and the
// dialogs its pieces open. The word region, the wheel and its input call these instead of the
// play controller, so the controller stays the top of the play screen.
class PlayActions {
  public:
    // True while a dialog is open.
    static bool IsDialogShowing();
    // Plays the button click.
    static void PlayButtonSound();
    // Plays the match sound at full volume.
    static void PlayMatchSound();
    // Plays the win jingle at full volume.
    static void PlayWinSound();
    // Shows a random compliment.
    static void ShowCompliment(Compliment* compliment);
    // Opens the shop (a hint the balance cannot pay).
    static void OpenShop();
    // The soft sound of a word that is not one.
    static void PlayWrongSound();
    // The chime of an extra word.
    static void PlayExtraSound();
    // The tick of the n-th letter (1-based) joined on the wheel, rising in pitch.
    static void PlayLetterTick(int n);
    // Opens the shop saying why it opened (the dialog's message line; empty says nothing).
    static void OpenShop(const std::string& reason);
    // Opens the pause dialog.
    static void OpenPause();
    // Opens the how-to-play dialog.
    static void OpenHowToPlay();
};
