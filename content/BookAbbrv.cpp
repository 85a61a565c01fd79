/*
 * Keeps the BookAbbrv member names as text, because an enumerator's name cannot be read at run
 * time, and serves them with or without the underscore.
 */
#include "content/BookAbbrv.h"

#include <array>

namespace {

// The order must match the enumerators, since the world is the index. A list that is too short
// still compiles and leaves empty entries at its end.
constexpr std::array<std::string_view, BOOK_COUNT> NAMES = {
    "_Int", "_Gen", "_Exo", "_Lev", "_Num", "_Deu", "_Jos", "_Jug", "_Rut", "_1Sa", "_2Sa", "_1Ki",
    "_2Ki", "_1Ch", "_2Ch", "_Ezr", "_Neh", "_Est", "_Job", "_Psm", "_Pro", "_Ecc", "_Son", "_Isa",
    "_Jer", "_Lam", "_Eze", "_Dan", "_Hos", "_Joe", "_Amo", "_Oba", "_Jon", "_Mic", "_Nah", "_Hab",
    "_Zep", "_Hag", "_Zec", "_Mal", "_Mat", "_Mak", "_Luk", "_Jhn", "_Act", "_Rom", "_1Co", "_2Co",
    "_Gal", "_Eph", "_Phl", "_Col", "_1Ts", "_2Ts", "_1Ti", "_2Ti", "_Tit", "_Phm", "_Heb", "_Jas",
    "_1Pe", "_2Pe", "_1Jn", "_2Jn", "_3Jn", "_Jud", "_Rev",
};

}  // namespace

std::string_view BookAbbrvName(int32_t world) {
    return world >= 0 && world < BOOK_COUNT ? NAMES[world] : std::string_view();
}

std::string_view BookAbbreviation(int32_t world) {
    const std::string_view name = BookAbbrvName(world);
    // substr(1) throws on an empty view, so that case is passed through.
    return name.empty() ? name : name.substr(1);
}
