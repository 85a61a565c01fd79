#include "progress/CUtils.h"

#include <cmath>

#include "content/ConfigController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "platform/social/LinkOpener.h"
#include "progress/Prefs.h"
#include "progress/SecurePrefs.h"

void CUtils::ReportBadList(std::string_view values) {
    engine::Log::Warning("list text with a piece that is not a number ignored (" +
                         std::to_string(values.size()) + " characters)");
}

std::string CUtils::BuildStringFromList(const std::vector<std::string>& words, char separator) {
    return BuildStringFromCollection(words, separator);
}

double CUtils::GetCurrentTime() {
    return engine::WallClock::LocalSeconds();
}

void CUtils::SetClock(double (*clock)()) {
    engine::WallClock::SetSource(clock);
}

std::string CUtils::ActionTimeKey(std::string_view action) {
    return std::string(action) + "_time";
}

void CUtils::SetActionTime(std::string_view action) {
    SetActionTime(action, GetCurrentTime());
}

void CUtils::SetActionTime(std::string_view action, double time) {
    SecurePrefs::SetDouble(ActionTimeKey(action), time);
}

std::optional<double> CUtils::StoredActionTime(std::string_view action) {
    const std::string key = ActionTimeKey(action);
    if (!SecurePrefs::HasKey(key)) return std::nullopt;
    const double time = SecurePrefs::GetDouble(key);
    // A time that is not a number, before 1970 or more than a day ahead of the clock was never
    // written by the game; it would make every period check meaningless.
    if (!std::isfinite(time) || time < 0.0 || time > GetCurrentTime() + SECONDS_PER_DAY) {
        engine::Log::Warning("preferences: the stored time of key \"" + key +
                             "\" is not a plausible time; read as absent");
        return std::nullopt;
    }
    return time;
}

double CUtils::GetActionTime(std::string_view action) {
    return StoredActionTime(action).value_or(0.0);
}

double CUtils::GetActionDeltaTime(std::string_view action) {
    double stored = GetActionTime(action);
    if (stored == 0.0) return 0.0;
    return GetCurrentTime() - stored;
}

bool CUtils::IsActionAvailable(std::string_view action, int time, bool availableFirstTime) {
    if (auto stored = StoredActionTime(action)) {
        double elapsed = std::trunc(GetCurrentTime() - *stored);
        return elapsed >= static_cast<double>(time);
    }
    if (availableFirstTime) return true;
    SetActionTime(action);
    return false;
}

void CUtils::LoadScene(const std::string& sceneName, bool useScreenFader) {
    if (sceneName == "MainEx" && beforePlaySceneLoad) beforePlaySceneLoad();
    if (useScreenFader && fadedSceneLoad) {
        fadedSceneLoad(sceneName);
    } else {
        engine::Engine::LoadScene(sceneName);
    }
}

void CUtils::LoadScene(int sceneIndex, bool useScreenFader) {
    std::string name = engine::Engine::SceneNameAt(sceneIndex);
    if (useScreenFader && fadedSceneLoad && !name.empty()) {
        fadedSceneLoad(name);
    } else {
        engine::Engine::LoadScene(sceneIndex);
    }
}

void CUtils::ReloadScene(bool useScreenFader) {
    LoadScene(engine::Engine::ActiveSceneIndex(), useScreenFader);
}

engine::Vec2 CUtils::GetMiddlePoint(engine::Vec2 begin, engine::Vec2 end, float delta) {
    const engine::Vec2 d = end - begin;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length > 0.00001f) return begin + d / 2 + engine::Vec2(-d.y / length, d.x / length) * delta;
    return begin + d / 2;
}

void CUtils::OpenStore() {
    const std::string& package = ConfigController::Config().androidPackageID;
    auto url = platform::LinkOpener::StorePageUrl(package);
    if (!url) {
        engine::Log::Warning("store page not opened: the configured package name is not valid");
        return;
    }
    platform::LinkOpener::Open(*url);
}

void CUtils::RateGame() {
    OpenStore();
    SetRateGame();
}

void CUtils::SetRateGame() {
    Prefs::rateGame = true;
}

bool CUtils::IsGameRated() {
    return Prefs::rateGame;
}

void CUtils::LikeSocialPage(std::string_view /*pageId*/) {
    const std::string& page = ConfigController::Config().socialPageID;
    auto url = platform::LinkOpener::SocialPageUrl(page);
    if (!url) {
        engine::Log::Warning("social page not opened: the configured page identifier is not valid");
        return;
    }
    platform::LinkOpener::Open(*url);
}

int32_t CUtils::GetNumofEnterScene(std::string_view sceneName) {
    return Prefs::GetNumOfEnterScene(sceneName);
}

void CUtils::SetNumofEnterScene(std::string_view sceneName, int32_t value) {
    SecurePrefs::SetInt(std::string(Prefs::NUM_OF_ENTER_SCENE) + std::string(sceneName), value);
}

int32_t CUtils::IncreaseNumofEnterScene(std::string_view sceneName) {
    return Prefs::AddToNumOfEnterScene(sceneName);
}
