#include "engine/core/HeapPolicy.h"

#if defined(__GLIBC__) && !defined(__EMSCRIPTEN__)
#include <malloc.h>
#endif

namespace engine {

bool HeapPolicy::ReturnLargeBlocks() {
#if defined(__GLIBC__) && !defined(__EMSCRIPTEN__)
    // Setting either bound turns off glibc's sliding of both; the trim bound then stays at its
    // default (128 KB), so the main heap's free top is given back too.
    return mallopt(M_MMAP_THRESHOLD, static_cast<int>(OWN_MAPPING_BYTES)) == 1;
#else
    return false;
#endif
}

}  // namespace engine
