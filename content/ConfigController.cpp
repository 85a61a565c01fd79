#include "content/ConfigController.h"

ConfigController::~ConfigController() {
    if (instance == this) instance = nullptr;
}

void ConfigController::Awake() {
    instance = this;
    if (const OverrideSource& source = Source()) {
        if (std::optional<GameConfig> stored = source()) config = std::move(*stored);
    }
}

void ConfigController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

const GameConfig& ConfigController::Config() {
    static const GameConfig defaults;
    return instance ? instance->config : defaults;
}

void ConfigController::SetOverrideSource(OverrideSource source) {
    Source() = std::move(source);
}

ConfigController::OverrideSource& ConfigController::Source() {
    static OverrideSource source;
    return source;
}
