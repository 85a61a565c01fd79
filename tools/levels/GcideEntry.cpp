#include "tools/levels/GcideEntry.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

// The index just past the bracket group opening at text[open] (nested groups of the same kind
// included), or text.size() when it never closes.
size_t GroupEnd(std::string_view text, size_t open, char opening, char closing) {
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        if (text[i] == opening) ++depth;
        if (text[i] == closing && --depth == 0) return i + 1;
    }
    return text.size();
}

// The plain letters of an accent group's content ("=a", "a^", "'e", "ae"), or nothing.
bool AccentLetters(std::string_view inner, std::string& letters) {
    static constexpr std::string_view MARKS = "=`'^~\",";
    if (inner == "ae" || inner == "oe" || inner == "AE" || inner == "OE") {
        letters = inner;
        return true;
    }
    if (inner == "thorn") {
        letters = "th";
        return true;
    }
    std::string found;
    bool mark = false;
    for (char c : inner) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            found += c;
        } else if (MARKS.find(c) != std::string_view::npos) {
            mark = true;
        } else {
            return false;
        }
    }
    // Without a mark the group is an ordinary remark, so "[R]" adds no letter; "[=a]" gives "a".
    if (!mark || found.empty() || found.size() > 2) return false;
    letters = found;
    return true;
}

// The sense number opening a line ("1. To procreate" gives 1 and the text after it), or 0.
int SenseNumber(std::string_view line, std::string_view& rest) {
    size_t i = 0;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
    // At most two digits count, so a line starting with a year is no sense, and stoi below cannot
    // overflow. Text must follow the dot and space.
    if (i == 0 || i > 2 || i + 1 >= line.size() || line[i] != '.' || line[i + 1] != ' ') return 0;
    rest = line.substr(i + 2);
    return std::stoi(std::string(line.substr(0, i)));
}

// Drops example quotations from a sense: "quoted text" spans and a trailing "--Author". A quote
// mark inside a bracket group is an accent (m["o]gen), no quotation.
std::string WithoutQuotations(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '[') {
            const size_t end = GroupEnd(text, i, '[', ']');
            out.append(text.substr(i, end - i));
            i = end - 1;
            continue;
        }
        if (text[i] == '"') {
            const size_t close = text.find('"', i + 1);
            if (close != std::string_view::npos) {
                i = close;
                continue;
            }
        }
        if (text[i] == '-' && i + 2 < text.size() && text[i + 1] == '-' &&
            std::isupper(static_cast<unsigned char>(text[i + 2])) &&
            (i == 0 || text[i - 1] == ' ')) {
            break;
        }
        out += text[i];
    }
    return out;
}

// The word inside the first "{...}" after position from, lower case, or empty.
std::string BracedWord(std::string_view text, size_t from) {
    const size_t open = text.find('{', from);
    if (open == std::string_view::npos) return {};
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) return {};
    std::string word = Lower(text.substr(open + 1, close - open - 1));
    // Only a single word of plain letters is accepted, so a reference such as "{Go on}" gives
    // nothing.
    if (word.empty() ||
        !std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
        return {};
    }
    return word;
}

// True when the full stop at text[dot] ends a sentence, not an abbreviation ("i.e.", "e.g.",
// "fig.", an initial).
bool SentenceEnd(std::string_view text, size_t dot) {
    size_t start = dot;
    while (start > 0 && text[start - 1] != ' ' && text[start - 1] != '(') --start;
    const std::string word = Lower(text.substr(start, dot - start));
    if (word.size() <= 1 || word.find('.') != std::string::npos) return false;
    for (const char* abbreviation : {"cf", "pl", "gr", "viz", "esp", "espec", "fig", "lit", "prob", "comp", "chald",
                                     "obs", "sing", "fem", "masc", "adj", "adv", "pres"}) {
        if (word == abbreviation) return false;
    }
    return true;
}

// Two patterns, because the mark may share its brackets with others: "[Obs. or R.]" matches the
// first and "[R. & Obs.]" the second.
bool Obsolete(std::string_view markup) {
    return markup.find("[Obs.") != std::string_view::npos ||
           markup.find("Obs.]") != std::string_view::npos;
}

}  // namespace

std::string GcideEntry::Plain(std::string_view markup) {
    std::string out;
    for (size_t i = 0; i < markup.size(); ++i) {
        const char c = markup[i];
        if (c == '[') {
            const size_t end = GroupEnd(markup, i, '[', ']');
            std::string letters;
            if (end <= markup.size() && AccentLetters(markup.substr(i + 1, end - i - 2), letters)) {
                out += letters;
            }
            // The loop's own step then moves to the first character after the group.
            i = end - 1;
            continue;
        }
        if (c == '{' || c == '}' || c == '\\' || c == '*' || c == '`') continue;
        if (std::isspace(static_cast<unsigned char>(c))) {
            // A run of white space, line breaks included, becomes one space, and none is written
            // at the start.
            if (!out.empty() && out.back() != ' ') out += ' ';
            continue;
        }
        out += c;
    }
    // Spaces a removed group left before punctuation, and at either end.
    std::string tidy;
    for (size_t i = 0; i < out.size(); ++i) {
        // "beget [Obs.], or" has become "beget , or" by now; dropping this space gives "beget,
        // or".
        if (out[i] == ' ' && i + 1 < out.size() &&
            (out[i + 1] == ',' || out[i + 1] == '.' || out[i + 1] == ';' || out[i + 1] == ':')) {
            continue;
        }
        tidy += out[i];
    }
    return std::string(Trim(tidy));
}

GcideEntry GcideEntry::Parse(std::string_view text) {
    GcideEntry entry;
    std::string headerMarkup;
    std::vector<std::string> senseMarkup;
    // The part tells where an unnumbered continuation line belongs, so it must persist from line
    // to line.
    enum class Part { Header, Sense, Skip } part = Part::Header;
    size_t start = 0;
    bool first = true;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        size_t indent = 0;
        while (indent < line.size() && line[indent] == ' ') ++indent;
        const std::string_view body = Trim(line);
        if (body.empty()) continue;
        const bool tagOnly = body.front() == '[' && GroupEnd(body, 0, '[', ']') == body.size();
        // Such a line leaves the part unchanged, so a sense can go on after a quotation. The first
        // line is exempt because it must supply the headword.
        if (!first && (indent >= 8 || tagOnly)) continue;  // quotations, note lines, source tags
        std::string_view rest;
        if (first) {
            part = Part::Header;
            headerMarkup = body;
        } else if (SenseNumber(body, rest) > 0) {
            part = Part::Sense;
            senseMarkup.emplace_back(rest);
        } else if (StartsWith(body, "Note:") || StartsWith(body, "Syn.") ||
                   StartsWith(body, "Syn:") || StartsWith(body, "--")) {
            // Continuation lines of a note or synonym list are dropped as well, until the next
            // numbered sense.
            part = Part::Skip;
        } else if (part == Part::Header) {
            headerMarkup += ' ';
            headerMarkup += body;
        } else if (part == Part::Sense) {
            // There is a last sense to extend, since the part becomes Sense only together with a
            // new element.
            senseMarkup.back() += ' ';
            senseMarkup.back() += body;
        }
        first = false;
    }

    // The headword and its pronunciation: "Beget \Be*get"\," or "Hath \Hath\ (h[a^]th),".
    std::string_view header = headerMarkup;
    // Without a backslash the headword stays empty and the whole opening line is treated as
    // header.
    const size_t slash = header.find('\\');
    if (slash != std::string_view::npos) {
        entry.headword = Lower(Trim(header.substr(0, slash)));
        const size_t close = header.find('\\', slash + 1);
        header = close == std::string_view::npos ? std::string_view() : header.substr(close + 1);
        std::string_view after = Trim(header);
        if (!after.empty() && after.front() == '(') {
            const size_t at = header.find('(');
            header = header.substr(GroupEnd(header, at, '(', ')'));
        }
    }
    // The pronunciation has to be cut off first: its stress marks are the same character as
    // quotation marks and could pair up and swallow text. Braces survive this step, and both
    // reference lookups below need them.
    const std::string headerText = WithoutQuotations(header);
    entry.formOf = headerText.find(" of {") != std::string::npos
                       ? BracedWord(headerText, headerText.find(" of {"))
                       : std::string();
    std::string plainHeader = Plain(headerText);
    while (!plainHeader.empty() && (plainHeader.front() == ',' || plainHeader.front() == ' ')) {
        plainHeader.erase(plainHeader.begin());
    }
    entry.header = plainHeader;
    for (const std::string& sense : senseMarkup) {
        std::string plain = Plain(WithoutQuotations(sense));
        // A sense that was only quotation or remarks is dropped, so senses can be shorter than
        // senseMarkup.
        if (!plain.empty()) entry.senses.push_back(std::move(plain));
    }
    if (entry.senses.empty()) {
        // Asked of the markup, as the cleaned header has already lost its "[Obs.]".
        entry.obsolete = Obsolete(headerMarkup);
        // "See {Show}." and nothing more: the entry only points elsewhere.
        const std::string_view plain = entry.header;
        const size_t see = plain.rfind("See ");
        if (see != std::string_view::npos && headerText.find("See {") != std::string::npos) {
            // For "v. t. & i. See {Show}." the tail is "Show.", which equals the target "show"
            // plus a dot, and the ten characters before "See" pass as a part of speech. Longer
            // text before or after it means a real definition, and seeAlso stays empty.
            const std::string_view tail = Trim(plain.substr(see + 4));
            const std::string target = BracedWord(headerText, headerText.find("See {"));
            const bool onlyTarget = Lower(tail) == target || Lower(tail) == target + ".";
            // Only a part of speech may come before it ("v. t. & i.").
            const bool onlyPart = Trim(plain.substr(0, see)).size() < 20;
            if (!target.empty() && onlyTarget && onlyPart) entry.seeAlso = target;
        }
    } else {
        entry.obsolete = std::all_of(senseMarkup.begin(), senseMarkup.end(),
                                     [](const std::string& s) { return Obsolete(s); });
    }
    return entry;
}

std::string GcideEntry::Clip(std::string_view sense, size_t limit) {
    // An example ("; as, a sore hand") ends the sense: it reads as a fragment once its quoted
    // words are gone.
    std::string text(sense.substr(0, std::min(sense.find("; as,"), sense.size())));
    // Punctuation a dropped part of speech or remark left in front (". The imperfect ...").
    const size_t start = text.find_first_not_of(" .,;:");
    text.erase(0, std::min(start, text.size()));
    if (text.size() > limit) {
        // The last whole clause that fits with its closing full stop, outside parentheses: after
        // "; " or a sentence's ". " (not "i.e. "), else after ", ".
        size_t clause = std::string::npos, comma = std::string::npos;
        int depth = 0;
        for (size_t i = 1; i + 1 < text.size() && i < limit; ++i) {
            const char c = text[i];
            if (c == '(') ++depth;
            if (c == ')' && depth > 0) --depth;
            if (depth > 0 || text[i + 1] != ' ') continue;
            if (c == ';' || (c == '.' && SentenceEnd(text, i))) clause = i;
            if (c == ',') comma = i;
        }
        const size_t cut = clause != std::string::npos ? clause : comma;
        if (cut != std::string::npos) {
            text.resize(cut);
        } else {
            const size_t space = text.rfind(' ', limit - 3);
            text = text.substr(0, space == std::string::npos ? limit - 3 : space) + "...";
            return text;
        }
    }
    while (!text.empty() && std::string_view(" ,;:-").find(text.back()) != std::string_view::npos)
        text.pop_back();
    if (!text.empty() && std::string_view(".!?)\"").find(text.back()) == std::string_view::npos &&
        text.size() < limit) {
        text += '.';
    }
    return text;
}

std::string GcideEntry::Definition(size_t limit) const {
    if (senses.empty()) return Clip(header, limit);
    const std::string first = Clip(senses[0], limit);
    if (senses.size() == 1 || first.size() + 3 > limit) return first;
    std::string out;
    size_t taken = 0;
    for (; taken < senses.size(); ++taken) {
        std::string next = (out.empty() ? "" : " ") + std::to_string(taken + 1) + ". " +
                           Clip(senses[taken], limit);
        if (out.size() + next.size() > limit) break;
        out += next;
    }
    return taken > 1 ? out : first;  // a lone sense needs no number
}
