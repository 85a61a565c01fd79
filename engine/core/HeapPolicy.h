#pragma once

#include <cstddef>

namespace engine {

// How the C library's allocator gives memory back. By default glibc serves a block of at least
// 128 KB from a mapping of its own, but raises that bound to the size of each such block freed
// (up to 32 MB): after the first big buffer goes (a rendered music track, a decoded picture),
// later ones of that size come from the heaps, whose freed middles stay resident, so a long
// session's resident set climbs by tens of megabytes and never comes down. Fixing the bound keeps
// every big buffer in a mapping of its own, handed back to the system the moment it is freed.
// Elsewhere (another C library, a web page) nothing is changed.
class HeapPolicy {
  public:
    // Blocks of at least this many bytes get mappings of their own.
    static constexpr size_t OWN_MAPPING_BYTES = 256 * 1024;

    // Fixes the bound for the rest of the process; true where the allocator took it. Call once,
    // early in main, before any thread starts.
    static bool ReturnLargeBlocks();
};

}  // namespace engine
