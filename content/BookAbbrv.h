#pragma once

#include <cstdint>
#include <string_view>

// The book abbreviations, valued by world number (world 0 is the introduction). A member's name
// without its leading "B_" is the abbreviation that opens every verse reference ("Gen 1:1 ...").
enum class BookAbbrv : int32_t {
    B_Int = 0,
    B_Gen,
    B_Exo,
    B_Lev,
    B_Num,
    B_Deu,
    B_Jos,
    B_Jug,
    B_Rut,
    B_1Sa,
    B_2Sa,
    B_1Ki,
    B_2Ki,
    B_1Ch,
    B_2Ch,
    B_Ezr,
    B_Neh,
    B_Est,
    B_Job,
    B_Psm,
    B_Pro,
    B_Ecc,
    B_Son,
    B_Isa,
    B_Jer,
    B_Lam,
    B_Eze,
    B_Dan,
    B_Hos,
    B_Joe,
    B_Amo,
    B_Oba,
    B_Jon,
    B_Mic,
    B_Nah,
    B_Hab,
    B_Zep,
    B_Hag,
    B_Zec,
    B_Mal,
    B_Mat,
    B_Mak,
    B_Luk,
    B_Jhn,
    B_Act,
    B_Rom,
    B_1Co,
    B_2Co,
    B_Gal,
    B_Eph,
    B_Phl,
    B_Col,
    B_1Ts,
    B_2Ts,
    B_1Ti,
    B_2Ti,
    B_Tit,
    B_Phm,
    B_Heb,
    B_Jas,
    B_1Pe,
    B_2Pe,
    B_1Jn,
    B_2Jn,
    B_3Jn,
    B_Jud,
    B_Rev,
};

// Number of worlds: the introduction and the 66 books.
inline constexpr int32_t BOOK_COUNT = 67;

// The name of the BookAbbrv member of a world ("B_Gen"); empty outside 0 to 66.
std::string_view BookAbbrvName(int32_t world);
// The abbreviation of a world: its member name without the "B_" ("Gen"); empty outside 0 to 66.
std::string_view BookAbbreviation(int32_t world);
