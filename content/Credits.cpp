#include "content/Credits.h"

#include <sstream>

namespace {

// CREDITS.md, generated into the build tree as a raw string literal.
const char* const CREDITS_MARKDOWN =
#include "CreditsText.inc"
    ;

// Removes the inline marks a reader of plain text should not see: code ticks, emphasis, and
// links written as [text](address), which become "text (address)".
std::string Plain(const std::string& line) {
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c == '`') continue;
        if (c == '*' && i + 1 < line.size() && line[i + 1] == '*') {
            ++i;
            continue;
        }
        if (c == '[') {
            size_t close = line.find("](", i);
            size_t end = close == std::string::npos ? close : line.find(')', close);
            if (end != std::string::npos) {
                out += line.substr(i + 1, close - i - 1) + " (" +
                       line.substr(close + 2, end - close - 2) + ")";
                i = end;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace

const std::string& Credits::Markdown() {
    static const std::string text = CREDITS_MARKDOWN;
    return text;
}

std::vector<Credits::Section> Credits::Sections() {
    std::vector<Section> sections;
    std::istringstream in(Markdown());
    std::string line;
    std::string paragraph;
    auto flush = [&] {
        if (!paragraph.empty() && !sections.empty()) sections.back().paragraphs.push_back(paragraph);
        paragraph.clear();
    };
    while (std::getline(in, line)) {
        if (line.rfind("#", 0) == 0) {
            flush();
            size_t start = line.find_first_not_of("# ");
            sections.push_back({start == std::string::npos ? "" : Plain(line.substr(start)), {}});
            continue;
        }
        // A quoted line keeps its text (also a quote indented under a list item); "- " starts a
        // list item, which is a paragraph of its own.
        std::string text = line;
        if (size_t lead = text.find_first_not_of(' ');
            lead != std::string::npos && text[lead] == '>') {
            text = text.substr(lead + 1);
            if (!text.empty() && text[0] == ' ') text.erase(0, 1);
        }
        size_t first = text.find_first_not_of(' ');
        if (first == std::string::npos) {
            flush();
            continue;
        }
        text = text.substr(first);
        if (text.rfind("- ", 0) == 0) {
            flush();
            text = text.substr(2);
        }
        paragraph += (paragraph.empty() ? "" : " ") + Plain(text);
    }
    flush();
    return sections;
}

std::string Credits::PlainText() {
    std::string out;
    for (const auto& s : Sections()) {
        if (!out.empty()) out += "\n";
        out += s.title + "\n";
        for (const auto& p : s.paragraphs) out += p + "\n";
    }
    return out;
}
