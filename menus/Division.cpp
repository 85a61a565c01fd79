/*
 * Puts a page's title into its label, or does nothing without one.
 */
#include "menus/Division.h"

#include "engine/ui/Text.h"
#include "menus/MenuText.h"

void Division::Setup(const std::string& name) {
    if (nameText) nameText->text = MenuText::Upper(name);
}
