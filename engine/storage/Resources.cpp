/*
 * Keeps one process-wide pack behind static calls and opens it lazily: naming a file only resets
 * the state, and the first Pack() call after that does the opening. Load goes through Find and
 * Find through Pack, so a failed open reaches both as an empty result. With a check aside, Pack()
 * hands out the pack before its digest is known, and TakeCheck later collects the verdict and
 * withdraws a bad pack. The state has no lock; the helper gets its own copies of the file name and
 * content check.
 */
#include "engine/storage/Resources.h"

#include <future>
#include <memory>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Threads.h"

namespace engine {

namespace {

struct State {
    std::string file;
    std::unique_ptr<ResourcePack> pack;
    bool openFailed = false;  // logged once; retried after the next SetPackFile
    // Starts at 1, so a cache that remembers 0 is stale from the beginning.
    uint64_t generation = 1;
    bool checkAside = false;  // the digest is checked on a helper thread, not at the open
    std::future<std::optional<std::string>> check;  // that check, until TakeCheck
    Resources::ContentCheck content;                  // run aside with the digest
    bool contentAside = false;                         // the pack named is checked so
};

// The helper's check: the records against their digest, then the application's content check
// on a pack opened for it alone.
std::optional<std::string> CheckAside(const std::string& file, const Resources::ContentCheck& content) {
    if (!content) return ResourcePack::Verify(file);
    // Open checks the digest by default, so content only sees records that passed it.
    std::unique_ptr<ResourcePack> pack = ResourcePack::Open(file);
    if (!pack) return "it cannot be opened, or its records do not match their digest";
    return content(*pack);
}

State& Shared() {
    static State state;
    return state;
}

}  // namespace

void Resources::SetPackFile(std::string file, bool checkAside) {
    State& state = Shared();
    if (state.check.valid()) state.check.wait();  // the helper reads the file named before
    // The old verdict is dropped unread, as it concerns the pack named before.
    state.check = {};
    state.file = std::move(file);
    state.pack.reset();
    state.openFailed = false;
    state.checkAside = checkAside && Threads::Available();
    // Decided here, so SetContentCheck has to come before SetPackFile to be counted.
    state.contentAside = state.checkAside && state.content != nullptr;
    ++state.generation;
}

void Resources::SetContentCheck(ContentCheck check) {
    Shared().content = std::move(check);
}

bool Resources::ContentCheckedAside() {
    return Shared().contentAside;
}

std::optional<std::string> Resources::TakeCheck() {
    State& state = Shared();
    if (!state.check.valid()) return std::nullopt;
    // get() blocks until the helper ends and leaves the future invalid, so a second call returns
    // nothing.
    std::optional<std::string> problem = state.check.get();
    if (problem) {
        Log::Error("ResourcePack: '" + state.file + "' is damaged: " + *problem);
        state.pack.reset();
        // Keeps the next Pack() from reopening the damaged file; the new generation makes callers
        // drop what they cached from it.
        state.openFailed = true;
        ++state.generation;
    }
    return problem;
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
        const bool aside = state.checkAside;
        state.pack = ResourcePack::Open(PackFile(), !aside);
        state.openFailed = state.pack == nullptr;
        if (state.pack && aside) {
            // Checked once per pack named; the helper reads on a connection of its own.
            state.checkAside = false;
            try {
                state.check = std::async(std::launch::async, &CheckAside, state.file, state.content);
            } catch (const std::system_error&) {
                // std::async throws when no thread can be started; the check then runs here,
                // blocking, before the pack is handed out.
                state.check = {};
                if (auto problem = CheckAside(state.file, state.content)) {
                    Log::Error("ResourcePack: '" + state.file + "' is damaged: " + *problem);
                    state.pack.reset();
                    state.openFailed = true;
                }
            }
        }
    }
    // The state keeps ownership: the pointer dies with the next SetPackFile or a TakeCheck that
    // finds a problem.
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
