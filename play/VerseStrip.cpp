#include "play/VerseStrip.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/ui/Announcer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "puzzle/GameLevel.h"

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The share of the view's width kept free at the ends of the lines.
constexpr float DRAWN_WIDTH_SLACK = 0.04f;

// A letter of a word: ASCII letters and any byte of a multi-byte character.
bool IsLetter(char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalpha(u) != 0 || u >= 0x80;
}

// The verse text after its reference ("Gen 1:1 In the..." gives "In the...").
std::string Body(const std::string& verse) {
    size_t first = verse.find(' ');
    if (first == std::string::npos) return "";
    size_t second = verse.find(' ', first + 1);
    return second == std::string::npos ? "" : verse.substr(second + 1);
}

// Number of characters (not bytes) of UTF-8 text.
size_t Characters(const std::string& s) {
    return static_cast<size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void AddText(std::vector<VerseStrip::Piece>& pieces, const std::string& text) {
    if (text.empty()) return;
    if (!pieces.empty() && pieces.back().hidden.empty()) {
        pieces.back().text += text;
    } else {
        pieces.push_back({text, ""});
    }
}

}  // namespace

std::vector<VerseStrip::Piece> VerseStrip::Pieces(const GameLevel& level) {
    std::set<std::string> hidden;
    const std::string& list = level.regularWordsString;
    for (size_t start = 0; start <= list.size();) {
        size_t bar = list.find('|', start);
        if (bar == std::string::npos) bar = list.size();
        if (bar > start) hidden.insert(list.substr(start, bar - start));
        start = bar + 1;
    }
    std::vector<Piece> pieces;
    std::vector<std::pair<int32_t, std::string>> verses = {{level.firstVerseID, level.firstVerse}};
    if (level.IsTwoVerse()) verses.emplace_back(level.secondVerseID, level.secondVerse);
    for (size_t v = 0; v < verses.size(); ++v) {
        if (v > 0) AddText(pieces, " ");
        // The verses of a pair are told apart by their numbers.
        if (verses.size() > 1) AddText(pieces, std::to_string(verses[v].first + 1) + "\u2009");
        const std::string body = Body(verses[v].second);
        size_t start = 0;
        while (start <= body.size()) {
            size_t space = body.find(' ', start);
            if (space == std::string::npos) space = body.size();
            const std::string token = body.substr(start, space - start);
            // A hyphenated word is never hidden: it is shown as it stands.
            if (token.find('-') != std::string::npos) {
                AddText(pieces, token);
            } else {
                for (size_t i = 0; i < token.size();) {
                    size_t j = i;
                    const bool letters = IsLetter(token[i]);
                    while (j < token.size() && IsLetter(token[j]) == letters) ++j;
                    const std::string run = token.substr(i, j - i);
                    const std::string lower = Lower(run);
                    if (letters && hidden.count(lower) != 0) {
                        pieces.push_back({run, lower});
                    } else {
                        AddText(pieces, run);
                    }
                    i = j;
                }
            }
            if (space < body.size()) AddText(pieces, " ");
            start = space + 1;
        }
    }
    return pieces;
}

std::string VerseStrip::Render(const std::vector<Piece>& pieces, const std::set<std::string>& found,
                               const std::string& blankMark) {
    std::string out;
    for (const Piece& piece : pieces) {
        if (piece.hidden.empty() || found.count(piece.hidden) != 0) {
            out += piece.text;
        } else {
            for (size_t i = 0; i < Characters(piece.text); ++i) out += blankMark;
        }
    }
    return out;
}

void VerseStrip::Awake() {
    MakeCurrent(this);
}

void VerseStrip::OnDestroy() {
    ForgetCurrent(this);
}

void VerseStrip::Load(const GameLevel& level) {
    pieces_ = Pieces(level);
    found_.clear();
    Refresh();
    engine::Announcer::Say("Verse: " + Spoken());
    if (scroll) scroll->SetVerticalNormalizedPosition(1);
}

void VerseStrip::Reveal(const std::string& word) {
    if (!found_.insert(Lower(word)).second) return;
    Refresh();
}

std::string VerseStrip::Shown() const {
    return Render(pieces_, found_, blankMark);
}

std::string VerseStrip::Spoken() const {
    std::string out;
    for (const Piece& piece : pieces_) {
        const bool shown = piece.hidden.empty() || found_.count(piece.hidden) != 0;
        out += shown ? piece.text : "blank";
    }
    return out;
}

void VerseStrip::Refresh() {
    engine::Text* text = label.Get();
    if (!text) return;
    text->text = Shown();
    engine::GameObject* node = text->gameObject();
    const engine::Vec2 view = scroll ? scroll->gameObject()->size() : node->size();
    const float viewHeight = view.y;
    // Wrapped a little inside the view: a window draws glyphs rasterised at its own pixel size,
    // whose hinted widths run up to a few percent wider than the canvas measure.
    // (A label without a view keeps its own width.)
    const float width = scroll ? view.x * (1.0f - DRAWN_WIDTH_SLACK) : node->size().x;
    // The largest size that fits; below the smallest, the strip scrolls.
    float size = maxSize * sizeFactor;
    const float smallest = minSize * sizeFactor;
    node->SetSize({width, viewHeight});
    for (; size > smallest; size -= 1) {
        text->fontSize = size;
        if (text->PreferredHeight() <= viewHeight) break;
    }
    text->fontSize = std::max(size, smallest);
    const float needed = text->PreferredHeight();
    const bool fits = needed <= viewHeight;
    text->verticalAlignment =
        fits ? engine::TextVerticalAlign::Middle : engine::TextVerticalAlign::Top;
    node->SetSize({width, fits ? viewHeight : needed});
}
