/*
 * Splits the text at its two colons and converts each part with Index, giving an address only when
 * all three succeed.
 */
#include "content/LevelAddress.h"

#include <charconv>

namespace {

// One index: decimal digits only, within 0 to INT32_MAX.
std::optional<int32_t> Index(std::string_view text) {
    // Testing the first character keeps out a minus sign, which from_chars would accept; the end
    // test below catches stray characters later on.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<LevelAddress> LevelAddress::Parse(std::string_view text) {
    const size_t a = text.find(':');
    if (a == std::string_view::npos) return std::nullopt;
    const size_t b = text.find(':', a + 1);
    // "1:2:3:4" fails here on its third colon, while "1::3" gets through and fails in Index on the
    // empty middle part.
    if (b == std::string_view::npos || text.find(':', b + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const auto w = Index(text.substr(0, a));
    const auto s = Index(text.substr(a + 1, b - a - 1));
    const auto l = Index(text.substr(b + 1));
    if (!w || !s || !l) return std::nullopt;
    return LevelAddress{*w, *s, *l};
}
