/*
 * Forwards to engine::Resets, so newly registered state needs no change here.
 */
#include "scenes/FreshStart.h"

#include "engine/core/Resets.h"

void FreshStart::Reset() {
    engine::Resets::RunAll();
}
