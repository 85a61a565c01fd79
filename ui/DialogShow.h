#pragma once

// What the dialog controller does with the current dialog when another one is asked for.
enum class DialogShow {
    // The new dialog is destroyed unshown; the current one stays.
    DONT_SHOW_IF_OTHERS_SHOWING = 0,
    // The current dialog closes (with its closing animation); the new one is shown.
    REPLACE_CURRENT = 1,
    // The current dialog is hidden at once and comes back when the new one closes.
    STACK = 2,
    // The controller's own policy for showing again a dialog already in its stack.
    SHOW_PREVIOUS = 3,
    // The current dialog stays visible; the new one is shown over it.
    OVER_CURRENT = 4,
};
