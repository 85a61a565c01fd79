/*
 * Ties a configuration record to the shared instance and to a replaceable override source. The
 * source is asked only in Awake, so one installed later does not change a record already awake.
 */
#include "content/ConfigController.h"

ConfigController::~ConfigController() {
    ForgetCurrent(this);
}

void ConfigController::Awake() {
    MakeCurrent(this);
    if (const OverrideSource& source = Source()) {
        if (std::optional<GameConfig> stored = source()) config = std::move(*stored);
    }
}

void ConfigController::OnDestroy() {
    ForgetCurrent(this);
}

const GameConfig& ConfigController::Config() {
    static const GameConfig defaults;
    return instance() ? instance()->config : defaults;
}

void ConfigController::SetOverrideSource(OverrideSource source) {
    Source() = std::move(source);
}

ConfigController::OverrideSource& ConfigController::Source() {
    // Built on first use, so it can be installed during static initialisation.
    static OverrideSource source;
    return source;
}
