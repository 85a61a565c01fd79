/*
 * Settles at compile time whether helper threads can be used.
 */
#include "engine/core/Threads.h"

namespace engine {

bool Threads::Available() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return true;
#endif
}

}  // namespace engine
