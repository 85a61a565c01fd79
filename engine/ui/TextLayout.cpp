/*
 * Lays out text in passes that share byte offsets into one stripped string. For rich text, Strip
 * removes the tags it knows and records where alignment and small capitals change. Breaker then
 * cuts each paragraph to the width, measuring with FontLibrary, and notes the offset at which each
 * line starts. Build compares those offsets with the recorded marks to pick a face per paragraph
 * and an alignment per line, so an offset counted in the original tagged text would select the
 * wrong mark.
 */
#include "engine/ui/TextLayout.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cctype>

#include "engine/ui/FontLibrary.h"

namespace engine {

namespace {
// Strip appends marks as it scans, so they are in ascending order of at, and Build stops at the
// first one beyond a line's start.
struct AlignMark {
    size_t at;  // index in the stripped text from which the alignment holds
    // Not read when close is set; Strip then passes Left as a filler.
    TextAlign align;
    bool close;
};
// Where small capitals open (open) or close, in the stripped text.
struct CapsMark {
    size_t at;
    bool open;
};

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF, which UTF-8 bytes become where char is signed.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Removes the tags it knows; unknown text in angle brackets stays as written.
std::string Strip(const std::string& in, std::vector<AlignMark>* marks,
                  std::vector<CapsMark>* caps = nullptr) {
    std::string out;
    out.reserve(in.size());
    size_t i = 0;
    while (i < in.size()) {
        if (in[i] == '<') {
            // The nearest '>' may belong to a later tag. In "a < b<br>" the first '<' yields
            // "b<br", which is unknown, so only that one character is copied and the scan still
            // reaches <br>.
            size_t end = in.find('>', i);
            if (end != std::string::npos) {
                std::string tag = Lower(in.substr(i + 1, end - i - 1));
                // With quotes and spaces dropped, <align="Center"> and <align = center> both
                // compare as align=center.
                tag.erase(std::remove(tag.begin(), tag.end(), '"'), tag.end());
                tag.erase(std::remove(tag.begin(), tag.end(), ' '), tag.end());
                bool known = true;
                if (tag == "/align") {
                    if (marks) marks->push_back({out.size(), TextAlign::Left, true});
                } else if (tag == "align=left") {
                    if (marks) marks->push_back({out.size(), TextAlign::Left, false});
                } else if (tag == "align=center") {
                    if (marks) marks->push_back({out.size(), TextAlign::Center, false});
                } else if (tag == "align=right") {
                    if (marks) marks->push_back({out.size(), TextAlign::Right, false});
                } else if (tag == "smallcaps" || tag == "/smallcaps") {
                    if (caps) caps->push_back({out.size(), tag[0] != '/'});
                } else if (tag == "br" || tag == "br/") {
                    out.push_back('\n');
                } else {
                    known = false;
                }
                if (known) {
                    i = end + 1;
                    continue;
                }
            }
        }
        out.push_back(in[i]);
        ++i;
    }
    return out;
}

// Bytes of the UTF-8 character at i (ICU's decoder; an ill-formed byte counts as one).
size_t Utf8Len(const std::string& s, size_t i) {
    int32_t end = static_cast<int32_t>(i);
    // The macro moves at least one byte forward when i is inside the string, which is what lets
    // the loop in BreakWord end.
    U8_FWD_1(s.data(), end, static_cast<int32_t>(s.size()));
    return static_cast<size_t>(end) - i;
}

// Holds the style by reference, so the style must outlive it. Build sets face before each
// Paragraph call, and lines collects the output of all paragraphs in order.
struct Breaker {
    // A line made: its text, where it starts in the stripped text, its face.
    struct Made {
        std::string text;
        size_t at;
        FontFace face;
    };
    const TextLayout::Style& style;
    float maxWidth;
    std::vector<Made> lines;
    // The face of the paragraph being broken.
    FontFace face = style.face;

    float Width(const std::string& s) const {
        return FontLibrary::TextWidth(face, style.bold, style.size, s);
    }

    // Greedy wrapping: each pass takes a run of spaces and the word after it, and extends the line
    // while the result fits. With room for seven equally wide characters, "aa bbb cc" gives "aa
    // bbb", then "cc" starting at start + 7.
    void Paragraph(const std::string& p, size_t start) {
        // An empty paragraph still adds a line, so blank lines keep their height.
        if (maxWidth <= 0 || p.empty() || Width(p) <= maxWidth) {
            lines.push_back({p, start, face});
            return;
        }
        std::string line;
        size_t lineStart = start;
        bool hasWord = false;
        bool paragraphStart = true;
        size_t i = 0;
        while (i < p.size()) {
            size_t sp = i;
            while (sp < p.size() && p[sp] == ' ') ++sp;
            size_t we = sp;
            while (we < p.size() && p[we] != ' ') ++we;
            std::string spaces = p.substr(i, sp - i);
            std::string word = p.substr(sp, we - sp);
            i = we;
            if (word.empty()) break;  // spaces at the end of the paragraph
            // Spaces between words stay; at the start only the paragraph's indent does.
            std::string prefix = (hasWord || paragraphStart) ? spaces : "";
            std::string candidate = line + prefix + word;
            if (Width(candidate) <= maxWidth) {
                line = candidate;
                hasWord = true;
                continue;
            }
            if (hasWord) {
                lines.push_back({line, lineStart, face});
                line.clear();
                // Starts the new line at the word itself, past the spaces dropped by the wrap, so
                // that marks are matched against the right offset.
                lineStart = start + sp;
                paragraphStart = false;
                candidate = word;
            }
            // After a wrap the candidate is the bare word and may fit now. If no word was placed
            // yet, it is the same indent and word that just failed, and it gets broken.
            if (Width(candidate) <= maxWidth) {
                line = candidate;
            } else {
                // lineStart goes in by value as the start of the run and by reference as the
                // result. The remainder left in line stays open, so following words can join it.
                BreakWord(candidate, lineStart, line, lineStart);
            }
            hasWord = true;
        }
        if (hasWord || !line.empty()) lines.push_back({line, lineStart, face});
    }

    // Emits full lines of a too-wide run character by character; the rest stays in `line`.
    void BreakWord(const std::string& run, size_t runStart, std::string& line, size_t& lineStart) {
        std::string cur;
        size_t curStart = runStart;
        size_t i = 0;
        while (i < run.size()) {
            size_t n = Utf8Len(run, i);
            std::string next = cur + run.substr(i, n);
            // The empty test puts at least one character on a line, so a width narrower than a
            // single character cannot stall the loop. With room for four, "abcdef" emits "abcd"
            // and leaves "ef", starting at runStart + 4.
            if (!cur.empty() && Width(next) > maxWidth) {
                lines.push_back({cur, curStart, face});
                curStart = runStart + i;
                cur = run.substr(i, n);
            } else {
                cur = next;
            }
            i += n;
        }
        line = cur;
        lineStart = curStart;
    }
};
}  // namespace

std::string TextLayout::StripTags(const std::string& text) {
    return Strip(text, nullptr);
}

float TextLayout::LineHeight(const Style& style) {
    return FontLibrary::LineHeight(style.face, style.bold, style.size) * style.lineSpacing;
}

std::vector<TextLayout::Line> TextLayout::Build(const std::string& text, const Style& style,
                                                float maxWidth, bool rich, TextAlign defaultAlign) {
    std::vector<AlignMark> marks;
    std::vector<CapsMark> caps;
    std::string plain = rich ? Strip(text, &marks, &caps) : text;
    Breaker b{style, maxWidth, {}};
    size_t start = 0;
    // Empty text gives one empty line, and "a\n" gives "a" followed by an empty line, because the
    // part after the last newline is also a paragraph.
    while (true) {
        size_t nl = plain.find('\n', start);
        std::string para =
            plain.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        // A paragraph that starts inside <smallcaps> is set in small capitals.
        bool smallCaps = false;
        for (const CapsMark& m : caps) {
            // A mark exactly at the start counts. A tag opened in mid-paragraph takes effect only
            // from the next paragraph, if it is still open there.
            if (m.at > start) break;
            smallCaps = m.open;
        }
        b.face = smallCaps ? FontFace::SmallCaps : style.face;
        b.Paragraph(para, start);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    std::vector<Line> out;
    out.reserve(b.lines.size());
    for (auto& [t, at, face] : b.lines) {
        TextAlign align = defaultAlign;
        // Alignment tags nest: a closing tag returns to the one outside it.
        std::vector<TextAlign> stack;
        for (const AlignMark& m : marks) {
            // For "a<align=center>b\nc</align>\nd" the marks are at 1 and 4 and the lines start at
            // 0, 3 and 5, so only "c" is centred.
            if (m.at > at) break;
            if (m.close) {
                // A closing tag with nothing open is ignored, and an empty stack leaves the
                // default alignment.
                if (!stack.empty()) stack.pop_back();
            } else {
                stack.push_back(m.align);
            }
        }
        if (!stack.empty()) align = stack.back();
        out.push_back({t, FontLibrary::TextWidth(face, style.bold, style.size, t), align, face});
    }
    return out;
}

}  // namespace engine
