/*
 * Tells at compile time whether threads may be started: false under Emscripten, true elsewhere.
 */
#include "platform/net/ServiceThread.h"

namespace platform {

bool ServiceThread::Available() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return true;
#endif
}

}  // namespace platform
