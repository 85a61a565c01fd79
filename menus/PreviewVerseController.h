#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/core/Color.h"
#include "menus/CompletionDialog.h"
#include "progress/Favourites.h"
#include "puzzle/GameLevel.h"

namespace engine {
class Button;
class Image;
class RichText;
class Text;
}  // namespace engine

// The verse preview: the finished level in full, one verse per page, with its reference and the
// translation's name. Entering it records the progress (the next unlock position in the classic
// mode, the done level in a random mode); Next pages on and then leads to the next verse or back
// to the mode's menu once the chapter, book or Bible is finished; Menu goes back at once. Copy
// puts the page's verse with its reference on the clipboard. The verse of the day, played from
// Home, records no progress and leads back to Home.
class PreviewVerseController : public engine::Component {
  public:
    // Smallest font size a long verse is shrunk to so it fits its label.
    static constexpr float MIN_VERSE_SIZE = 24;
    // Shows the current page (rich text with alignment tags).
    engine::RichText* verseText = nullptr;
    // The previous-page button.
    engine::Button* prevBtn = nullptr;
    // The verse's place, "Genesis 1 - verse 4 of 31" (the page's verse for two; may be empty).
    engine::Text* pageText = nullptr;
    // The heart that keeps the verse shown, and its colours kept and not kept (may be empty).
    engine::Image* heartIcon = nullptr;
    engine::Color keptColor;
    engine::Color notKeptColor;
    // Levels of the finished level's subworld.
    int32_t numLevels = 0;
    // Classic mode: the finished level completed its world.
    bool isLastLevelInWorld = false;
    // The finished level.
    int32_t world = 0;
    int32_t subWorld = 0;
    int32_t level = 0;
    // The finished level's record (empty when it cannot be read).
    std::optional<GameLevel> gameLevel;
    // The prepared pages.
    std::string firstVerse;
    std::string secondVerse;
    // True when the finished level is the verse of the day played from Home.
    bool isVerseOfTheDay = false;
    // Coins the verse of the day pays once: today's, and an earlier day's of this month played
    // from the calendar.
    int32_t dailyVerseReward = 15;
    int32_t pastDailyVerseReward = 5;
    // Coins paid on this entry (the verse of the day, a chapter, a book, the Bible), for tests.
    int32_t paid = 0;
    // The finishing this verse brought (its card opens shortly after the preview), if any.
    std::optional<CompletionDialog::Completion> completion;
    // Seconds from the preview's start to the finishing card.
    static constexpr float COMPLETION_DELAY = 0.3f;
    // The page shown, from 1.
    int32_t currentPage = 1;
    // Pages of the level: 1, or 2 for a level of two verses.
    int32_t numPages = 1;

    // Builds the pages from the level record.
    void ParseVerses();
    // Credits coins and says why in a toast.
    void Pay(int32_t amount, const std::string& why);
    // Pays, once per mode, the chapter, book and Bible the recorded verse finished, and opens
    // the card of the largest.
    void PayCompletions();
    // Shows the previous page.
    void PrevClick();
    // Shows the next page, or leads on from the last one.
    void NextClick();
    // Goes back to the mode's menu.
    void MenuClick();
    // A tap on the verse at a world point: the word there opens its meaning card (the reference
    // line opens none). Returns whether a card opened.
    bool VerseTap(engine::Vec2 world);
    // Copies the shown page's verse with its reference and says so in a toast.
    void CopyClick();
    // The heart: keeps the verse of the page shown among "My verses", or lets it go.
    void HeartClick();
    // The verse of the page shown, as the kept verses name it.
    Favourites::Verse ShownVerse() const;
    // True when the verse of the page shown is kept.
    bool shownKept = false;
    // Plays the button sound (the leaderboard is not offered).
    void LeaderboardClick();
    // Verses up to this many characters are centred on the card.
    static constexpr size_t SHORT_VERSE = 90;

    // One page: the verse body without its reference, then the aligned reference line.
    static std::string BuildPage(int32_t world, int32_t subWorld, const std::string& verseLine,
                                 int32_t verseId);
    // The text Copy puts on the clipboard: the verse's words, then " - ", the book, chapter and
    // verse and " (KJV)" ("In the beginning ... earth. - Genesis 1:1 (KJV)"). The introduction's
    // verses carry their own references (Genesis 1:1 and Psalm 23:1).
    static std::string ShareText(int32_t world, int32_t subWorld, const std::string& verseLine,
                                 int32_t verseId);
    // Classic progress for a finished level: moves GameState to the level after it and moves the
    // stored unlock positions (of the world and the global one) forward to it, never backward.
    // Returns whether the finished level completed its world.
    static bool RecordClassicProgress(int32_t world, int32_t subWorld, int32_t level);
    // The scene Next leads to from the last page, and whether it is stored as the remembered one.
    std::string NextTarget(bool& remember) const;
    // Marks, on the list Next leads to, the chapter or book to play next (the next chapter after
    // a chapter's end, the next book after a book's or the Introduction's end).
    void MarkNextUp(const std::string& target) const;
    // The place line of a page: "Genesis 1 - verse 4 of 31", "Introduction - verse 1 of 2".
    std::string PlaceLine(int32_t page) const;
    // Smallest size the place line shrinks to.
    static constexpr float MIN_PLACE_SIZE = 22;
    // The scene Menu leads to.
    std::string MenuTarget() const;
    // Stores a menu scene as the remembered one, with the book (and chapter) it shows.
    void Remember(const std::string& target) const;

  protected:
    void Start() override;
    void Update() override;

  private:
    // Shows a page in the verse label, smaller when a long verse would overflow it.
    void ShowPage(const std::string& page);
    // The first line of the verse label that belongs to the reference.
    int ReferenceStart() const;
    // The verse label's size as built, the size a page that fits is shown at.
    float fullFontSize_ = 0;
    // Verses of the finished level's chapter.
    int32_t chapterVerses_ = 0;
    // The page whose heart was last read.
    int32_t heartPage_ = 0;
};
