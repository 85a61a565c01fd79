#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The entry point every fuzz harness defines: libFuzzer calls it with each input it makes, the
// replay driver (ReplayMain.cpp) with each file of a seed corpus. It must never crash, hang or
// touch undefined behaviour, whatever the bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// The input as text.
inline std::string_view FuzzText(const uint8_t* data, size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}
