/*
 * Stores the mode last played and, for each mode, a place and a pinned verse, each under its own
 * key. Started writes both mode and place, while SetPlace and Pin leave the last mode alone.
 * Places and pins share Write and Read, which must agree on the order world, subworld, level.
 */
#include "progress/ContinuePoint.h"

#include "engine/core/Log.h"
#include "progress/CUtils.h"
#include "progress/SecurePrefs.h"

namespace {

// Started is what writes this key, so its mere presence tells Any that a verse was started.
constexpr const char* MODE_KEY = "continue_mode";

std::string ModeText(ModeType mode) {
    return std::to_string(static_cast<int32_t>(mode));
}

std::string PlaceKey(ModeType mode) {
    return "continue_at_" + ModeText(mode);
}

std::string PinKey(ModeType mode) {
    return "continue_pin_" + ModeText(mode);
}

}  // namespace

bool ContinuePoint::Any() {
    return SecurePrefs::HasKey(MODE_KEY);
}

ModeType ContinuePoint::LastMode() {
    const int32_t mode = SecurePrefs::GetInt(MODE_KEY, 0);
    // BIBLE serves as the highest mode number; a mode numbered above it would read back as classic
    // unless this bound moves too.
    if (mode < 0 || mode > static_cast<int32_t>(ModeType::BIBLE)) {
        engine::Log::Warning("preferences: \"continue_mode\" holds no mode; the classic one is used");
        return ModeType::CLASSIC;
    }
    return static_cast<ModeType>(mode);
}

// The held flag is not tested here, so a caller has to respect it before calling.
void ContinuePoint::Started(ModeType mode, const Verse& verse) {
    SecurePrefs::SetInt(MODE_KEY, static_cast<int32_t>(mode));
    Write(PlaceKey(mode), verse);
}

void ContinuePoint::SetPlace(ModeType mode, const Verse& verse) {
    Write(PlaceKey(mode), verse);
}

std::optional<ContinuePoint::Verse> ContinuePoint::Place(ModeType mode) {
    return Read(PlaceKey(mode));
}

void ContinuePoint::Pin(ModeType mode, const Verse& verse) {
    Write(PinKey(mode), verse);
}

std::optional<ContinuePoint::Verse> ContinuePoint::Pinned(ModeType mode) {
    return Read(PinKey(mode));
}

void ContinuePoint::Unpin(ModeType mode) {
    SecurePrefs::DeleteKey(PinKey(mode));
}

std::optional<ContinuePoint::Verse> ContinuePoint::Read(const std::string& key) {
    // An absent key is an ordinary case and returns quietly; only a malformed value is logged.
    if (!SecurePrefs::HasKey(key)) return std::nullopt;
    const auto parts = CUtils::TryBuildListFromString<int32_t>(SecurePrefs::GetString(key, ""), '|');
    // "3|0|12" is accepted. "3||12" is refused, because the list reader skips empty pieces and
    // only two numbers remain.
    if (!parts || parts->size() != 3 || (*parts)[0] < 0 || (*parts)[1] < 0 || (*parts)[2] < 0) {
        engine::Log::Warning("preferences: \"" + key + "\" holds no verse; it is ignored");
        return std::nullopt;
    }
    return Verse{(*parts)[0], (*parts)[1], (*parts)[2]};
}

void ContinuePoint::Write(const std::string& key, const Verse& verse) {
    SecurePrefs::SetString(key, std::to_string(verse.world) + "|" + std::to_string(verse.subWorld) +
                                    "|" + std::to_string(verse.level));
}
