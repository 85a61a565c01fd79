#pragma once

#include <cstdint>
#include <string_view>

// The book abbreviations, valued by world number (world 0 is the introduction). A member's name
// without its leading "_" is the abbreviation that opens every verse reference ("Gen 1:1 ...").
enum class BookAbbrv : int32_t {
    _Int = 0,
    _Gen,
    _Exo,
    _Lev,
    _Num,
    _Deu,
    _Jos,
    _Jug,
    _Rut,
    _1Sa,
    _2Sa,
    _1Ki,
    _2Ki,
    _1Ch,
    _2Ch,
    _Ezr,
    _Neh,
    _Est,
    _Job,
    _Psm,
    _Pro,
    _Ecc,
    _Son,
    _Isa,
    _Jer,
    _Lam,
    _Eze,
    _Dan,
    _Hos,
    _Joe,
    _Amo,
    _Oba,
    _Jon,
    _Mic,
    _Nah,
    _Hab,
    _Zep,
    _Hag,
    _Zec,
    _Mal,
    _Mat,
    _Mak,
    _Luk,
    _Jhn,
    _Act,
    _Rom,
    _1Co,
    _2Co,
    _Gal,
    _Eph,
    _Phl,
    _Col,
    _1Ts,
    _2Ts,
    _1Ti,
    _2Ti,
    _Tit,
    _Phm,
    _Heb,
    _Jas,
    _1Pe,
    _2Pe,
    _1Jn,
    _2Jn,
    _3Jn,
    _Jud,
    _Rev,
};

// Number of worlds: the introduction and the 66 books.
inline constexpr int32_t BOOK_COUNT = 67;

// The name of the BookAbbrv member of a world ("_Gen"); empty outside 0 to 66.
std::string_view BookAbbrvName(int32_t world);
// The abbreviation of a world: its member name without the "_" ("Gen"); empty outside 0 to 66.
std::string_view BookAbbreviation(int32_t world);
