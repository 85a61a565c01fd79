#include "tools/levels/StrongsEntry.h"

#include <algorithm>
#include <cctype>

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// The content of the first element whose opening tag starts with open (e.g. "<pron") and holds
// every part of attributes, from position from; empty when there is none.
std::string_view Element(std::string_view markup, std::string_view open, std::string_view attribute,
                         std::string_view close) {
    for (size_t at = markup.find(open); at != std::string_view::npos;
         at = markup.find(open, at + 1)) {
        const size_t end = markup.find('>', at);
        if (end == std::string_view::npos) return {};
        const std::string_view tag = markup.substr(at, end - at);
        const bool wanted = attribute.empty() ? tag.find("type=") == std::string_view::npos
                                              : tag.find(attribute) != std::string_view::npos;
        if (!wanted) continue;
        const size_t stop = markup.find(close, end);
        if (stop == std::string_view::npos) return {};
        return markup.substr(end + 1, stop - end - 1);
    }
    return {};
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A clause that tells where the word comes from rather than what it means.
bool Derivation(std::string_view clause) {
    const std::string lower = Lower(Trim(clause));
    for (const char* start :
         {"a primitive", "a primary", "from ", "of ", "apparently", "probably", "perhaps",
          "prob.", "the same as", "feminine", "masculine", "plural", "including", "prolonged",
          "contracted", "corresponding", "causative", "intensive", "a form of", "for ",
          "a root", "an orthographical", "middle voice", "neuter", "or ", "(chaldee)",
          "(by reduplication", "(the second form", "(the third form", "(occasionally shown"}) {
        if (lower.rfind(start, 0) == 0) return true;
    }
    // A remark wholly in parentheses ("(Chaldee)"); "(absolutely) to create" is a sense.
    if (!lower.empty() && lower.front() == '(') {
        int depth = 0;
        for (size_t i = 0; i < lower.size(); ++i) {
            if (lower[i] == '(') ++depth;
            if (lower[i] == ')' && --depth == 0) {
                if (i + 1 == lower.size()) return true;
                break;
            }
        }
    }
    // A clause naming another entry ("H4871", "G25") is a derivation too.
    for (size_t i = 0; i + 1 < lower.size(); ++i) {
        if ((lower[i] == 'h' || lower[i] == 'g') && std::isdigit(static_cast<unsigned char>(lower[i + 1])) &&
            (i == 0 || !std::isalpha(static_cast<unsigned char>(lower[i - 1])))) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string StrongsEntry::Plain(std::string_view markup) {
    // Braces mark the words the printed dictionary followed with a comma ("the {first} in
    // {place} {time} order" is "the first, in place, time, order"): '\1' holds each such comma's
    // place until the spacing is tidied.
    constexpr char COMMA = '\1';
    std::string out;
    for (size_t i = 0; i < markup.size(); ++i) {
        const char c = markup[i];
        if (c == '<') {
            const size_t end = markup.find('>', i);
            if (end == std::string_view::npos) break;
            // Highlighting sits inside words ("y<hi rend="super">e</hi>hôvâh"); other tags
            // part them.
            const std::string_view tag = markup.substr(i, end - i);
            i = end;
            if (tag.rfind("<hi", 0) == 0 || tag.rfind("</hi", 0) == 0) continue;
            if (!out.empty() && out.back() != ' ') out += ' ';
            continue;
        }
        if (c == '{') continue;
        if (c == '}') {
            out += COMMA;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!out.empty() && out.back() != ' ') out += ' ';
            continue;
        }
        // The data's typing slip for a comma: "a band, bundle6 knot, or arch".
        if (c == '6' && !out.empty() && out.back() >= 'a' && out.back() <= 'z' &&
            (i + 1 == markup.size() || markup[i + 1] == ' ' || markup[i + 1] == '<')) {
            out += ',';
            continue;
        }
        out += c;
    }
    // The commas back in place (after a closing parenthesis that follows, none before other
    // punctuation), and no space a removed tag left before punctuation.
    std::string tidy;
    bool comma = false;
    for (size_t i = 0; i < out.size(); ++i) {
        const char c = out[i];
        if (c == COMMA) {
            comma = true;
            continue;
        }
        if (c == ' ' && i + 1 < out.size() &&
            std::string_view(",.;:)").find(out[i + 1]) != std::string_view::npos) {
            continue;
        }
        if (c == ' ' && !tidy.empty() && tidy.back() == '(') continue;
        if (comma && c == ')') {
            tidy += ')';
            continue;
        }
        if (comma) {
            if (std::string_view(",.;:").find(c) == std::string_view::npos) tidy += ',';
            comma = false;
        }
        tidy += c;
    }
    return std::string(Trim(tidy));
}

OriginalWord StrongsEntry::Parse(std::string_view number, std::string_view markup) {
    OriginalWord entry;
    entry.number = std::string(number);
    entry.word = Plain(Element(markup, "<orth", "", "</orth>"));
    entry.transliteration = Plain(Element(markup, "<orth", "type=\"trans\"", "</orth>"));
    entry.pronunciation = Plain(Element(markup, "<pron", "", "</pron>"));
    std::string_view def = Element(markup, "<def", "", "</def>");
    // The Greek dictionary marks its derivation.
    if (const size_t orig = def.find("</orig>"); orig != std::string_view::npos) {
        def.remove_prefix(orig + 7);
    }
    std::string text = Plain(def);
    // The renderings follow ":--" (Greek) or " - " (Hebrew).
    size_t split = text.find(":--");
    size_t skip = 3;
    if (split == std::string::npos) {
        split = text.rfind(" - ");
        skip = 3;
    }
    if (split != std::string::npos) {
        std::string renderings(Trim(std::string_view(text).substr(split + skip)));
        while (!renderings.empty() && (renderings.back() == '.' || renderings.back() == ' '))
            renderings.pop_back();
        entry.renderings = renderings;
        text.resize(split);
    }
    // Leading clauses of derivation go.
    std::string_view rest = Trim(text);
    while (true) {
        const size_t semi = rest.find(';');
        if (semi == std::string_view::npos || !Derivation(rest.substr(0, semi))) break;
        rest = Trim(rest.substr(semi + 1));
    }
    std::string definition(rest);
    while (!definition.empty() && std::string_view(" ,;:-").find(definition.back()) != std::string_view::npos)
        definition.pop_back();
    entry.definition = definition;
    return entry;
}

bool StrongsEntry::Unrendered(const OriginalWord& entry) {
    return Lower(entry.renderings).find("unrepresented") != std::string::npos;
}
