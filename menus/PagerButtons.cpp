/*
 * Compares the pager's index with 0 and screens - 1 every frame to enable its two buttons.
 */
#include "menus/PagerButtons.h"

#include "engine/ui/Button.h"
#include "menus/SnapScrollRect.h"

void PagerButtons::Update() {
    Refresh();
}

void PagerButtons::Refresh() {
    if (!pager) return;
    if (previous) previous->interactable = pager->index > 0;
    if (next) next->interactable = pager->index < pager->screens - 1;
}
