/*
 * Hands over the stored place once to the matching reader; a mark of the other kind, or for
 * another world, stays put.
 */
#include "menus/NextUp.h"

std::optional<int32_t> NextUp::TakeChapter(int32_t world) {
    if (!place_ || place_->subWorld < 0 || place_->world != world) return std::nullopt;
    const int32_t chapter = place_->subWorld;
    place_.reset();
    return chapter;
}

std::optional<int32_t> NextUp::TakeBook() {
    if (!place_ || place_->subWorld >= 0) return std::nullopt;
    const int32_t book = place_->world;
    place_.reset();
    return book;
}
