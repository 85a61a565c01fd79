#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Current.h"
#include "engine/core/Ref.h"

class GameLevel;

namespace engine {
class GameObject;
class ScrollView;
class Text;
}  // namespace engine

// The verse itself above the rows, read as a player reads it: every hidden word of the verse is a
// blank of its length that fills with the word once its row is found, in the verse's own order
// (a word that occurs three times fills three blanks). A verse too long for the strip first
// takes a smaller size, then wraps and scrolls; the strip never takes the rows' room.
class VerseStrip : public engine::Component, public engine::Current<VerseStrip> {
  public:
    // One piece of the verse: text shown as it is, or a hidden word (lower case) shown as a
    // blank until found.
    struct Piece {
        std::string text;
        std::string hidden;
    };

    // The label (the scroll content, or a child of it) and the view it scrolls in.
    engine::Ref<engine::Text> label;
    engine::Ref<engine::ScrollView> scroll;
    // The largest and the smallest text size before the strip scrolls instead.
    float maxSize = 32;
    float minSize = 28;
    // The player's text-size choice (1 normal; larger settings scale both sizes).
    float sizeFactor = 1;
    // The character a blank is drawn with, one per letter.
    std::string blankMark = "_";

    // Cuts a level's verse text (references dropped) into pieces; hidden words are the level's.
    static std::vector<Piece> Pieces(const GameLevel& level);
    // The text of the pieces with the words found shown and the rest as blanks.
    static std::string Render(const std::vector<Piece>& pieces, const std::set<std::string>& found,
                              const std::string& blankMark = "_");

    // Shows a level's verse with every hidden word blank.
    void Load(const GameLevel& level);
    // Fits the text to the strip's size again (the screen was laid out anew).
    void Relayout() { Refresh(); }
    // A hidden word was found (any case): its blanks fill.
    void Reveal(const std::string& word);
    // The words found so far (lower case).
    const std::set<std::string>& Found() const { return found_; }
    // The text on show.
    std::string Shown() const;
    // The verse as a screen reader says it: the words found, "blank" for each word still hidden.
    std::string Spoken() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Refresh();
    std::vector<Piece> pieces_;
    std::set<std::string> found_;
};
