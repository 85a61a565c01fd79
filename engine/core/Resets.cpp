#include "engine/core/Resets.h"

#include <utility>
#include <vector>

namespace engine {

namespace {

struct Registered {
    std::function<void()> reset;
    Resets::Stage stage;
};

// Built on first use, so registrations from any translation unit's static initialisation find it.
std::vector<Registered>& Registry() {
    static std::vector<Registered> registry;
    return registry;
}

}  // namespace

Resets::Entry::Entry(std::function<void()> reset, Stage stage) {
    Registry().push_back({std::move(reset), stage});
}

void Resets::RunAll() {
    for (Stage stage : {Stage::Objects, Stage::State}) {
        for (const Registered& r : Registry()) {
            if (r.stage == stage && r.reset) r.reset();
        }
    }
}

size_t Resets::Count() {
    return Registry().size();
}

}  // namespace engine
