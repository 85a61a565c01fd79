/*
 * Loads a dictionary's data file whole into one string and its index into a map from lower-case
 * headword to spans of that string. Open reads the data first, because ReadIndex checks each span
 * against the data's size. Lookups then only slice the string, so the texts they return are views
 * into it. A failing step stores its message through Fail and ends the load with false.
 */
#include "tools/levels/DictdDictionary.h"

#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// Changes ASCII letters only, whatever the locale, so the bytes of UTF-8 letters pass through
// untouched. Index keys and lookups must both go through it to match.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

bool DictdDictionary::Fail(std::string why) {
    error = std::move(why);
    return false;
}

// Most significant digit first: "MLRU" is 12, 11, 17, 20, which makes 3191892. Ten digits are at
// most 60 bits, so the value cannot overflow; an empty or longer text gives -1.
long long DictdDictionary::DecodeNumber(std::string_view digits) {
    if (digits.empty() || digits.size() > 10) return -1;
    long long value = 0;
    for (char c : digits) {
        int d = -1;
        if (c >= 'A' && c <= 'Z') d = c - 'A';
        if (c >= 'a' && c <= 'z') d = c - 'a' + 26;
        if (c >= '0' && c <= '9') d = c - '0' + 52;
        if (c == '+') d = 62;
        if (c == '/') d = 63;
        if (d < 0) return -1;
        value = value * 64 + d;
    }
    return value;
}

bool DictdDictionary::Open(const std::string& file) {
    std::string base = file;
    // The order matters: "gcide.dict.dz" loses ".dz" first and then ".dict", leaving "gcide".
    for (std::string_view end : {".dz", ".dict", ".index"}) {
        if (EndsWith(base, end)) base.resize(base.size() - end.size());
    }
    std::string dataFile = base + ".dict.dz";
    if (!std::filesystem::exists(dataFile)) dataFile = base + ".dict";
    // Emptying the data invalidates any views that Entries returned before.
    index.clear();
    data.clear();
    return ReadData(dataFile) && ReadIndex(base + ".index");
}

bool DictdDictionary::ReadData(const std::string& file) {
    // zlib passes a file without a gzip header through unchanged, so the same loop reads both
    // ".dict.dz" and ".dict".
    gzFile in = gzopen(file.c_str(), "rb");
    if (!in) return Fail(file + ": cannot open the dictionary data");
    char buffer[1 << 16];
    int read = 0;
    while ((read = gzread(in, buffer, sizeof buffer)) > 0)
        data.append(buffer, static_cast<size_t>(read));
    int code = Z_OK;
    const char* message = gzerror(in, &code);
    const bool failed = read < 0 || (code != Z_OK && code != Z_STREAM_END);
    // The message belongs to the open gzFile, so it is copied before gzclose releases it.
    const std::string why = failed && message ? message : "";
    gzclose(in);
    if (failed) return Fail(file + ": cannot read the dictionary data (" + why + ")");
    return true;
}

bool DictdDictionary::ReadIndex(const std::string& file) {
    std::ifstream in(file);
    if (!in) return Fail(file + ": cannot open the dictionary index");
    std::string line;
    size_t number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const size_t tab1 = line.find('\t');
        // A line without a first tab leaves tab2 at npos too, so one test below catches both
        // cases.
        const size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string::npos) {
            return Fail(file + ":" + std::to_string(number) + ": not a dictd index line");
        }
        const size_t tab3 = line.find('\t', tab2 + 1);  // an optional fourth field is ignored
        const long long offset =
            DecodeNumber(std::string_view(line).substr(tab1 + 1, tab2 - tab1 - 1));
        const long long length = DecodeNumber(std::string_view(line).substr(
            tab2 + 1, (tab3 == std::string::npos ? line.size() : tab3) - tab2 - 1));
        // Negative values are refused before the casts, and two 60-bit numbers cannot overflow the
        // sum. An entry may end exactly at the end of the data.
        if (offset < 0 || length < 0 ||
            static_cast<unsigned long long>(offset) + static_cast<unsigned long long>(length) >
                data.size()) {
            return Fail(file + ":" + std::to_string(number) + ": entry outside the data file");
        }
        // Headwords that differ only in ASCII case share one list, in the order of the index
        // lines.
        std::vector<Span>& spans = index[Lower(std::string_view(line).substr(0, tab1))];
        const Span span{static_cast<size_t>(offset), static_cast<size_t>(length)};
        const bool seen = std::any_of(spans.begin(), spans.end(), [&](const Span& s) {
            return s.offset == span.offset && s.length == span.length;
        });
        if (!seen) spans.push_back(span);
    }
    if (in.bad()) return Fail(file + ": read error");
    return true;
}

// The views point into data and last only until the next Open or the end of this object.
std::vector<std::string_view> DictdDictionary::Entries(std::string_view headword) const {
    std::vector<std::string_view> out;
    auto found = index.find(Lower(headword));
    if (found == index.end()) return out;
    for (const Span& span : found->second)
        out.push_back(std::string_view(data).substr(span.offset, span.length));
    return out;
}

bool DictdDictionary::Has(std::string_view headword) const {
    return index.count(Lower(headword)) > 0;
}
