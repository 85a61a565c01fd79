// The configuration override, the clear JSON text stored under "game_config".
#include "content/GameConfig.h"
#include "engine/core/Log.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEcho(false);
    (void)GameConfig::FromJson(FuzzText(data, size));
    engine::Log::Clear();
    return 0;
}
