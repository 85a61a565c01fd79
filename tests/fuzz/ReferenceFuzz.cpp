// Verse references as the game reads them from a verse line ("Gen 1:1 In the beginning").
#include <string>

#include "content/BibleParser.h"
#include "engine/core/Log.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEcho(false);
    const std::string_view text = FuzzText(data, size);
    BibleParser::Reference ref = BibleParser::GetBookChapterVerse(text);
    (void)ref;
    (void)BibleParser::GetBookID(text);
    engine::Log::Clear();
    return 0;
}
