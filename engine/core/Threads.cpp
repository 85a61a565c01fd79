#include "engine/core/Threads.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace engine {

bool Threads::Available() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return true;
#endif
}

void Threads::RunInBackground() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    // Linux gives each thread a niceness of its own (the thread's id names it); a failure only
    // leaves the thread at the normal priority.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
}

}  // namespace engine
