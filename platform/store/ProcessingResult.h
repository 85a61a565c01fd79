#pragma once

namespace platform {

// The game's answer to a completed purchase.
enum class ProcessingResult {
    Complete,  // the game has handled it; the store finishes the transaction
    Pending,   // the store keeps it and hands it over again at the next start
};

}  // namespace platform
