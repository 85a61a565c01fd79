/*
 * Reads three progress files into a Work object on a thread, or on the caller when none starts,
 * and hands the indices over. Start and the thread share the Work, Run raises done last, and Take
 * or Drop joins the thread before letting go of it.
 */
#include "progress/ProgressWarmUp.h"

#include <system_error>
#include <utility>

#include "engine/core/Threads.h"

namespace {

std::function<void()>& Gate() {
    static std::function<void()> gate;
    return gate;
}

}  // namespace

ProgressWarmUp::~ProgressWarmUp() {
    Drop();
}

void ProgressWarmUp::SetGateForTests(std::function<void()> gate) {
    Gate() = std::move(gate);
}

void ProgressWarmUp::Run(Work& work, const std::filesystem::path& folder,
                         const ProgressIndex::Catalogue& catalogue,
                         const std::array<File, 3>& files, const std::function<void()>& gate) {
    for (size_t i = 0; i < files.size(); ++i) {
        work.indices[i].Read(folder, files[i].name, files[i].lineCount, catalogue);
    }
    if (gate) gate();
    // Set after the reads, so whoever sees true also sees filled indices.
    work.done = true;
}

void ProgressWarmUp::Start(const std::filesystem::path& folder,
                           const ProgressIndex::Catalogue& catalogue,
                           const std::array<File, 3>& files) {
    if (pending) return;
    pending = true;
    work = std::make_shared<Work>();
    if (engine::Threads::Available()) {
        try {
            // The thread gets copies of everything it reads; the gate is taken here, on the
            // main thread, so a test's later change does not race with it.
            thread = std::thread([w = work, folder, catalogue, files, gate = Gate()] {
                Run(*w, folder, catalogue, files, gate);
            });
            return;
        } catch (const std::system_error&) {
            // No thread could start: read here.
        }
    }
    // done is already true when Start returns this way, and Take finds no thread to join.
    Run(*work, folder, catalogue, files, Gate());
}

bool ProgressWarmUp::Ready() const {
    // pending is tested first because work is null before Start and after Take or Drop.
    return pending && work->done;
}

std::optional<ProgressWarmUp::Indices> ProgressWarmUp::Take() {
    if (!pending) return std::nullopt;
    if (thread.joinable()) thread.join();
    pending = false;
    Indices indices = std::move(work->indices);
    work.reset();
    return indices;
}

void ProgressWarmUp::Drop() {
    // Destroying or reassigning a std::thread that is still joinable ends the program.
    if (thread.joinable()) thread.join();
    pending = false;
    work.reset();
}
