// The King James text as the level builder reads it from the bible program's output.
#include <sstream>
#include <string>

#include "tests/fuzz/FuzzInput.h"
#include "tools/levels/KjvText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in{std::string(FuzzText(data, size))};
    KjvText text;
    if (text.Read(in, "fuzz")) {
        for (const auto& verse : text.Verses()) (void)KjvText::VerseLine(verse);
    }
    return 0;
}
