#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Current.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "flow/BaseController.h"
#include "play/VerseSession.h"
#include "progress/ModeType.h"
#include "puzzle/GameLevel.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class BatchIndicator;
class VerseEndFlourish;

// The controller of the play scene. When the scene starts it chooses the verse (the player's
// choice in the classic mode, a random undone verse of the chapter, book or Bible in the random
// modes), starts it in the verse in play it owns (VerseSession: taken up from its saved state
// when there is one) and writes the verse's name and the hint price. Each change the session
// raises goes to the views that draw it (rows, wheel, verse strip, batch counter) and keeps the
// verse in progress. A completed word clears the wheel, switches the hint button off and brings
// the next word half a second later; the completed verse plays the win sound and moves on to
// the verse preview half a second later. The back key opens the pause dialog.
class MainController : public BaseController, public engine::Current<MainController> {
  public:
    // Seconds between a completed word and the next one, and before leaving a finished verse.
    static constexpr float NEXT_WORD_DELAY = 0.5f;

    // Shows the verse's name (set in the scene).
    engine::Ref<engine::Text> levelNameText;
    // Shows the price of a hint (set in the scene).
    engine::Ref<engine::Text> hintCostText;
    // The verse being played: book (0 the introduction), chapter index, verse index.
    int32_t world = 0;
    int32_t subWorld = 0;
    int32_t level = 0;
    // Set when the verse is complete.
    bool isGameComplete = false;
    // The loaded level.
    GameLevel gameLevel;
    // The hint button; interactable exactly while a word is on the wheel (set in the scene).
    engine::Ref<engine::Button> hintButton;
    // The batch counter and the rows' soft entry (set in the scene; may be empty).
    engine::Ref<BatchIndicator> batchIndicator;
    // The wheel, sized to each word's letter count (set in the scene; may be empty).
    engine::Ref<engine::GameObject> wheel;
    // The gold sweep and burst over the last rows of a verse (set in the scene; may be empty).
    engine::Ref<VerseEndFlourish> verseEnd;

    // The verse in play, for the life of the scene's verse.
    VerseSession& Session() { return session_; }
    const VerseSession& Session() const { return session_; }
    // Fills the verse strip with the words the verse in play has found.
    void SyncVerseStrip();
    // The wheel's scale for a word of `letters` letters: a short word gets a smaller wheel.
    static float WheelScale(int letters);

    // Raised once per scene when the finished verse is about to leave for the preview scene.
    static inline engine::Event<> onVerseFinished;

    // A word's row is revealed: clear the wheel, pause the hint button, next word soon.
    void OnWordComplete();
    // Every batch is used: once per scene, the win sound and the preview scene shortly after.
    void OnComplete();
    // Makes the hint button pressable (a word waits on the wheel) or not (the word is answered).
    void SetHintButton(bool interactable);

    // The verse a mode plays. In the classic mode it is the given one; in the random modes one is
    // drawn among the undone levels of the scope (chapter, book or every book). Nothing when the
    // scope has no undone level or the level does not exist.
    struct Verse {
        int32_t world = 0;
        int32_t subWorld = 0;
        int32_t level = 0;
    };
    // What the draw asks of the progress: the undone levels of a world and of a chapter (counts
    // kept by the progress, so a draw never visits every level), and whether one level is done.
    struct Progress {
        std::function<int32_t(int32_t world)> undoneInWorld;
        std::function<int32_t(int32_t world, int32_t subWorld)> undoneInChapter;
        std::function<bool(const Verse&)> isDone;
    };
    // Draws the book among those with undone levels, then the chapter, then the verse, each
    // uniformly.
    static std::optional<Verse> ChooseVerse(ModeType mode, Verse chosen, const Progress& progress);
    // The progress of a mode as the draw asks it (every level undone without the progress store).
    static Progress ModeProgress(ModeType mode);
    // The verse's name in the title: "Introduction", or "Gen 1 : 1" with " - 2" for two verses.
    static std::string LevelName(int32_t world, int32_t subWorld, const GameLevel& level);
    // The verse's name as the title shows it, the book named in full as everywhere on screen:
    // "Introduction", "Genesis 1:1", "Psalm 23:1", "John 11:35–36".
    static std::string TitleName(int32_t world, int32_t subWorld, const GameLevel& level);
    // The menu scene a mode returns to from play.
    static std::string MenuScene(ModeType mode, int32_t world);

    // Moves to a scene with the screen fade.
    static void LoadScene(const std::string& name);

  protected:
    // Publishes the instance.
    void Awake() override;
    // Starts the level (after the base controller's start step).
    void Next() override;
    // The back key.
    void Update() override;
    // Withdraws the instance.
    void OnDestroy() override;

  private:
    // Draws one change of the verse in play on the views and keeps the verse in progress.
    void OnSessionChange(const VerseSession::Change& change);
    // A word waits on the wheel: its row marked, its letters on the wheel, the hint on.
    void OfferWord(const std::string& word);
    void LeaveForPreview();

    VerseSession session_;
    // The handlers on the session's and the cells' events.
    engine::Event<const VerseSession::Change&>::Id sessionEventId_ = 0;
    engine::Event<>::Id revealedEventId_ = 0;
};
