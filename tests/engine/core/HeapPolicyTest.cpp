// The allocator's bound for blocks of their own: once fixed, a big block freed does not raise it,
// so the next big buffers are still mapped apart and go back to the system when freed (the
// climb of a long session's resident set the default sliding bound gave).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/HeapPolicy.h"

#if defined(__GLIBC__) && !defined(__EMSCRIPTEN__)
#include <malloc.h>
#endif

namespace {

using engine::HeapPolicy;

#if defined(__GLIBC__) && !defined(__EMSCRIPTEN__)
// Bytes the allocator holds in mappings of their own.
size_t MappedBytes() {
    return mallinfo2().hblkhd;
}

// A block that is written and seen to escape, so the compiler keeps it.
void* Touched(size_t bytes) {
    void* p = std::malloc(bytes);
    std::memset(p, 1, bytes);
    asm volatile("" : : "g"(p) : "memory");
    return p;
}
#endif

TEST(HeapPolicyTest, BigBlocksStayMappedApartAfterABiggerOneIsFreed) {
    if (!HeapPolicy::ReturnLargeBlocks()) GTEST_SKIP() << "this allocator keeps its own bounds";
#if defined(__GLIBC__) && !defined(__EMSCRIPTEN__)
    // Freed first: by default glibc then serves blocks up to this size from its heaps.
    constexpr size_t BIG = 24u << 20;
    struct Case {
        size_t bytes;
        bool apart;
    };
    const Case cases[] = {
        {HeapPolicy::OWN_MAPPING_BYTES, true},
        {1u << 20, true},
        {10u << 20, true},  // a rendered music track's samples
        {20u << 20, true},
        {HeapPolicy::OWN_MAPPING_BYTES / 4, false},  // small blocks stay in the heap
    };
    for (const Case& c : cases) {
        std::free(Touched(BIG));
        const size_t before = MappedBytes();
        void* block = Touched(c.bytes);
        const size_t held = MappedBytes() - before;
        std::free(block);
        if (c.apart) {
            EXPECT_GE(held, c.bytes) << c.bytes << " bytes came from a heap";
            EXPECT_EQ(MappedBytes(), before) << c.bytes << " bytes were not given back when freed";
        } else {
            EXPECT_EQ(held, 0u) << c.bytes << " bytes got a mapping of their own";
        }
    }
#endif
}

}  // namespace
