/*
 * Holds the program's one pack in a shared State and opens it lazily. Load goes through Find, and
 * Find through Pack, which opens the file on the first call after SetPackFile. A failed open is
 * remembered, so later loads return nothing without trying the file again.
 */
#include "engine/storage/Resources.h"

#include <memory>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct State {
    std::string file;
    std::unique_ptr<ResourcePack> pack;
    bool openFailed = false;  // logged once; retried after the next SetPackFile
    // Starts at 1, so a cache that remembers 0 counts as out of date.
    uint64_t generation = 1;
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

void Resources::SetPackFile(std::string file) {
    State& state = Shared();
    state.file = std::move(file);
    // Destroys the open pack, so a pointer obtained from Pack earlier is no longer valid.
    state.pack.reset();
    state.openFailed = false;
    // Counts even when the same name is set again: two calls take it from 1 to 3.
    ++state.generation;
}

std::string Resources::PackFile() {
    return Shared().file;
}

const ResourcePack* Resources::Pack() {
    State& state = Shared();
    if (!state.pack && !state.openFailed) {
        if (state.file.empty()) {
            Log::Error("Resources: no level pack named (the application sets one)");
            state.openFailed = true;
            return nullptr;
        }
        state.pack = ResourcePack::Open(PackFile());
        state.openFailed = state.pack == nullptr;
    }
    return state.pack.get();
}

std::optional<ResourcePack::Record> Resources::Find(std::string_view path) {
    const ResourcePack* pack = Pack();
    if (!pack) {
        Log::Error("Resources: no pack to load '" + std::string(path) + "' from");
        return std::nullopt;
    }
    std::optional<ResourcePack::Record> record = pack->Find(path);
    if (!record) Log::Warning("Resources: no record at '" + std::string(path) + "'");
    return record;
}

std::optional<std::string> Resources::Load(std::string_view path, std::string_view type) {
    std::optional<ResourcePack::Record> record = Find(path);
    if (!record) return std::nullopt;
    if (record->type != type) {
        Log::Error("Resources: '" + std::string(path) + "' is a " + record->type + ", not a " +
                   std::string(type));
        return std::nullopt;
    }
    return std::move(record->data);
}

uint64_t Resources::Generation() {
    return Shared().generation;
}

}  // namespace engine
