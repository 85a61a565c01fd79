#include "menus/MenuText.h"

#include <cctype>

std::string MenuText::Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}
