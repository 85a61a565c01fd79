// The store's list forms: "|"-joined lists of numbers and words, packed string arrays, the
// per-world unlock position, and the type check of the preference tool.
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "progress/CUtils.h"
#include "progress/Prefs.h"
#include "progress/SecurePrefs.h"
#include "progress/SecurePrefsX.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEcho(false);
    const std::string_view text = FuzzText(data, size);
    (void)CUtils::TryBuildListFromString<int32_t>(text);
    (void)CUtils::BuildListFromString<std::string>(text);
    // Read the stored forms with the encryption off, so the bytes reach the unpacking as they are.
    SecurePrefs::_useRijndael = false;
    engine::PrefStore& store = engine::PrefStore::Instance();
    store.SetString(Prefs::ANSWERED_EXTRAS, text);
    (void)SecurePrefsX::GetStringArray(Prefs::ANSWERED_EXTRAS);
    store.SetString("unlockedinfo_world_1", text);
    (void)Prefs::GetUnlockedSubworldAndLevel(1);
    store.SetString(Prefs::CLASSIC_WORLDS_COMPLETED, text);
    (void)Prefs::GetClassicWorldsCompleted();
    SecurePrefs::_useRijndael = true;
    for (const char* key : {"coins", "music_enabled", "unlockedinfo_world_2",
                            "classic_worlds_completed", "rewarded_video_time"}) {
        (void)Prefs::CheckValue(key, text);
    }
    store.DeleteAll();
    engine::Log::Clear();
    return 0;
}
