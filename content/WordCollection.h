#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

// One built-in word list: lower-case words all of one length ("Database/bible/" + n holds the
// words accepted as extra words, "Database/dict/" + n the general dictionary).
struct WordCollection {
    // The record's type name in the resource pack.
    static constexpr std::string_view TYPE = "WordCollection";

    // The words, sorted ascending.
    std::vector<std::string> words;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(WordCollection, words)
};
