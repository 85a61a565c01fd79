/*
 * Waking a handler installs the user-interface system; overrides of Awake must keep that call.
 */
#include "engine/ui/PointerHandler.h"

#include "engine/ui/UiSystem.h"

namespace engine {

void PointerHandler::Awake() {
    UiSystem::Install();
}

}  // namespace engine
