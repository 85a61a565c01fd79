#include <algorithm>
#include <cmath>

#include "content/ConfigController.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/Text.h"
#include "play/Pan.h"
#include "progress/Prefs.h"
#include "tests/play/PlayScene.h"

using engine::Vec2;

namespace {

// Angles are in degrees, counter-clockwise from the positive x axis, so 90 is straight up. The
// slots lie on a circle of radius 90: slot 1 of 4 is at 180 degrees, which is (-90, 0).
void ExpectAngles(int n, std::vector<float> degrees) {
    auto slots = Pan::SlotPositions(n);
    // Must stop here on a mismatch, because the loop indexes both lists with one counter.
    ASSERT_EQ(slots.size(), degrees.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        const float r = degrees[i] * 3.14159265f / 180;
        EXPECT_NEAR(slots[i].x, 90 * std::cos(r), 1e-3) << n << " letters, slot " << i;
        EXPECT_NEAR(slots[i].y, 90 * std::sin(r), 1e-3) << n << " letters, slot " << i;
    }
}

TEST(PanSlots, StartStraightAboveAndRunCounterClockwise) {
    ExpectAngles(2, {90, 270});
    ExpectAngles(3, {90, 210, 330});
    // Neighbours are 360 / n degrees apart. The fourth slot is at 90 + 3 x 90 = 360, written as 0,
    // which is the same point.
    ExpectAngles(4, {90, 180, 270, 0});
    ExpectAngles(7, {90, 90 + 360.0f / 7, 90 + 720.0f / 7, 90 + 1080.0f / 7, 90 + 1440.0f / 7,
                     90 + 1800.0f / 7, 90 + 2160.0f / 7});
}

TEST(LineDrawerMath, NearestSlotPrefersTheLowerIndexOnATie) {
    std::vector<Vec2> slots = {{1, 0}, {-1, 0}, {0, 1}};
    // All three slots are at distance 1 from the centre, so the first one wins.
    EXPECT_EQ(LineDrawer::GetNearestPosition({0, 0}, slots), 0);
    EXPECT_EQ(LineDrawer::GetNearestPosition({-0.9f, 0}, slots), 1);
    // With no slots the answer is -1, which must not be used as an index.
    EXPECT_EQ(LineDrawer::GetNearestPosition({0, 0}, {}), -1);
}

TEST(LineDrawerMath, TrailPassesThroughItsControlPoints) {
    std::vector<Vec2> points = {{0, 0}, {1, 0}, {1, 1}};
    auto trail = LineDrawer::SmoothTrail(points);
    ASSERT_EQ(trail.size(), 40u);  // (3 + 2) x 8
    EXPECT_NEAR(trail.back().x, 1, 1e-5);
    EXPECT_NEAR(trail.back().y, 1, 1e-5);
    // Index 19 is the twentieth of 40 samples, and 20 / 40 gives the half.
    EXPECT_NEAR(trail[19].x, 1, 1e-5);  // t = 0.5 is the middle point
    EXPECT_NEAR(trail[19].y, 0, 1e-5);
    // One point has no direction to draw in, so the trail is empty.
    EXPECT_TRUE(LineDrawer::SmoothTrail({{0, 0}}).empty());
}

class WheelTest : public PlayScene {
  protected:
    Vec2 SlotPos(int slot) const { return (*Pan::instance()->letterPositions)[slot]; }
    const std::vector<int>& Selected() const { return LineDrawer::instance()->spelled.Slots(); }
    void Press(int slot) {
        driver.PressWorld(SlotPos(slot));
        driver.Step();
    }
    void MoveTo(Vec2 p) {
        driver.MoveWorld(p);
        driver.Step();
    }
    // Plays words until the batch on screen has two words left with one on the wheel, and
    // returns the other (the word the next wheel will hold); empty if no batch gets there.
    std::string PlayUntilTheNextWordIsKnown() {
        const VerseSession& session = MainController::instance()->Session();
        for (int i = 0; i < 40 && !MainController::instance()->isGameComplete; ++i) {
            std::vector<std::string> left;
            for (size_t row = 0; row < session.Batch().size(); ++row) {
                if (!session.RowFound(static_cast<int>(row))) left.push_back(session.Batch()[row]);
            }
            if (left.size() == 2 && VerseBot::WheelReady()) {
                return left[0] == Current() ? left[1] : left[0];
            }
            PlayCurrent();
        }
        return "";
    }
    // Runs frames until the given word is on a wheel whose letters are all shown.
    bool StepUntilOnTheWheel(const std::string& word, int maxFrames = 200) {
        return driver.StepUntil(
            [word] {
                const Pan* pan = Pan::instance();
                if (Current() != word || !pan || pan->letterTexts.empty()) return false;
                for (const auto& label : pan->letterTexts) {
                    if (!label || !label->gameObject()->activeInHierarchy()) return false;
                }
                return !MainController::instance()->Session().Answered();
            },
            maxFrames);
    }
};

TEST_F(WheelTest, LettersSitInTheirSlotsUpperCaseAndTheStoredOrderDiffersFromTheShownOne) {
    Start(1, 0, 0);
    const Pan& pan = *Pan::instance();
    const std::string word = Upper(Current());
    ASSERT_EQ(pan.numLetters, static_cast<int>(word.size()));
    auto stored = Prefs::GetPanWordIndexes(1, 0, 0);
    ASSERT_EQ(stored.size(), word.size());
    // After a load the stored order and the shown one differ; a shuffle makes them equal, as the
    // next test checks.
    EXPECT_NE(stored, pan.indexes);
    for (size_t i = 0; i < pan.letterTexts.size(); ++i) {
        const engine::Text* label = pan.letterTexts[i].Get();
        EXPECT_EQ(label->text, word.substr(i, 1));
        // indexes maps a slot to a letter, so finding the letter in it gives the slot. With {2, 0,
        // 1}, letter 0 is in slot 1.
        const size_t slot =
            std::find(pan.indexes.begin(), pan.indexes.end(), int(i)) - pan.indexes.begin();
        EXPECT_EQ(label->gameObject()->localPosition(), pan.letterLocalPositions[slot]);
        // Letters may be tilted to either side by up to 10 degrees.
        EXPECT_LE(std::abs(label->gameObject()->localRotation()), 10);
    }
    // panWord reads the letters slot by slot.
    ASSERT_EQ(pan.panWord.size(), word.size());
    // For "the" with the order {2, 0, 1} the slots read e, t, h, so panWord is "eth".
    for (size_t p = 0; p < pan.indexes.size(); ++p) {
        EXPECT_EQ(Upper(pan.panWord.substr(p, 1)), pan.letterTexts[pan.indexes[p]]->text);
    }
}

TEST_F(WheelTest, ShuffleAlwaysChangesTheOrderAndStoresIt) {
    Start(1, 0, 0);
    Pan& pan = *Pan::instance();
    // A random shuffle could repeat the old order by chance; twenty rounds make it likely that
    // such a repeat would show.
    for (int i = 0; i < 20; ++i) {
        auto before = pan.indexes;
        driver.PressKey(engine::Input::Key::Space);
        driver.Step();
        EXPECT_NE(pan.indexes, before);
        EXPECT_EQ(Prefs::GetPanWordIndexes(1, 0, 0), pan.indexes);
    }
    // The order changes at once, but the letters need a moment to slide to their new slots.
    driver.StepSeconds(0.2f);
    for (size_t i = 0; i < pan.letterTexts.size(); ++i) {
        const size_t slot =
            std::find(pan.indexes.begin(), pan.indexes.end(), int(i)) - pan.indexes.begin();
        const Vec2 at = pan.letterTexts[i]->gameObject()->localPosition();
        EXPECT_NEAR(at.x, pan.letterLocalPositions[slot].x, 1e-3);
        EXPECT_NEAR(at.y, pan.letterLocalPositions[slot].y, 1e-3);
    }
    // Two letters always swap.
    pan.indexes = {0, 1};
    // Two letters have just one other order, so a shuffle that must change something can only swap
    // them. The call works on indexes alone, so the longer word still on the wheel does not
    // matter.
    for (int i = 0; i < 10; ++i) {
        auto before = pan.indexes;
        pan.GetShuffeWord();
        EXPECT_EQ(pan.indexes, (std::vector<int32_t>{before[1], before[0]}));
    }
}

TEST_F(WheelTest, GoingBackAlongThePathUnselects) {
    Start(1, 0, 0);
    // Takes a word long enough for a path over three slots.
    ASSERT_TRUE(PlayUntil("earth"));
    Press(0);
    MoveTo(SlotPos(1));
    MoveTo(SlotPos(2));
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(TextPreview::instance()->GetText(), Upper(Pan::instance()->panWord).substr(0, 3));
    // Slot 1 is the one before the last in {0, 1, 2}, so touching it again drops slot 2.
    MoveTo(SlotPos(1));
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1}));
    MoveTo(SlotPos(0));
    EXPECT_EQ(Selected(), (std::vector<int>{0}));
    MoveTo(SlotPos(1));
    MoveTo(SlotPos(2));
    MoveTo(SlotPos(0));  // not the one before the last: nothing changes
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1, 2}));
    // Outside every letter the selection stays, the trail follows the finger.
    MoveTo({0, 3});
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1, 2}));
    // The drawn line ends at the finger, not at the last letter, while the drag goes on.
    const auto& line = LineDrawer::instance()->lineRenderer->positions();
    ASSERT_FALSE(line.empty());
    EXPECT_NEAR(line.back().x, 0, 1e-4);
    EXPECT_NEAR(line.back().y, 3, 1e-4);
    driver.ReleaseWorld({0, 3});
    driver.Step();
    EXPECT_TRUE(Selected().empty());
    // The release takes away the line along with the selection.
    EXPECT_EQ(LineDrawer::instance()->lineRenderer->positionCount(), 0);
}

TEST_F(WheelTest, AFingerHeldAcrossANewWordStartsAfreshOnTheNewWheel) {
    Start(1, 0, 0);
    const std::string first = Current();
    Spell(first);
    // Press again at once and hold across the next word's arrival.
    Press(0);
    MoveTo(SlotPos(1));
    // Confirms that there is an old selection to lose; without it the empty list below would prove
    // nothing.
    EXPECT_EQ(Selected().size(), 2u);
    // Requires letters on the wheel as well as a changed word, so an empty wheel is not taken for
    // the new one.
    ASSERT_TRUE(driver.StepUntil(
        [&first] { return !Pan::instance()->letterTexts.empty() && Current() != first; }, 120));
    EXPECT_TRUE(Selected().empty());
    // The bubble goes with the selection: nothing of the old word is shown or submitted.
    EXPECT_EQ(TextPreview::instance()->GetText(), "");
    EXPECT_FALSE(TextPreview::instance()->content->activeSelf());
    // The finger was not lifted in between: the same press goes on to select letters of the new
    // word.
    MoveTo(SlotPos(0));
    MoveTo(SlotPos(1));
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1}));
    EXPECT_EQ(TextPreview::instance()->GetText(), Upper(Pan::instance()->panWord.substr(0, 2)));
    driver.ReleaseWorld(SlotPos(1));
    driver.Step();
    EXPECT_TRUE(Selected().empty());
}

TEST_F(WheelTest, AQuickTapAfterAFoundWordShowsNoBubble) {
    // A click or touch-screen tap: press and release arrive in the same frame, so no frame
    // holds the pointer and no letter is selected.
    Start(1, 0, 0);
    const std::string first = Current();
    Spell(first);
    ASSERT_TRUE(driver.StepUntil(
        [&first] { return !Pan::instance()->letterTexts.empty() && Current() != first; }, 120));
    // Lets the bubble of the found word fade out first, so that a visible bubble below can only
    // come from the taps.
    driver.StepSeconds(TextPreview::FADE_TIME + 0.1f);
    const TextPreview& preview = *TextPreview::instance();
    struct Case {
        const char* where;
        Vec2 at;
    };
    // Halfway between two slots, to cover a tap that is not centred on a letter.
    const Vec2 between = (SlotPos(0) + SlotPos(1)) * 0.5f;
    for (const Case& c : {Case{"on a letter", SlotPos(0)}, Case{"between two letters", between},
                          Case{"on another letter", SlotPos(1)}}) {
        driver.PressWorld(c.at);
        // Both calls come before the single Step, so they land in the same frame.
        driver.ReleaseWorld(c.at);
        driver.Step();
        EXPECT_TRUE(Selected().empty()) << c.where;
        EXPECT_EQ(preview.GetText(), "") << c.where;
        EXPECT_FALSE(preview.content->activeSelf()) << c.where;
        // Looks again later, in case the bubble were to appear with a delay.
        driver.StepSeconds(0.5f);
        EXPECT_FALSE(preview.content->activeSelf()) << c.where << ", later";
    }
    // A press held on a letter still shows the bubble in the frame the letter is added.
    Press(0);
    EXPECT_TRUE(preview.content->activeSelf());
    EXPECT_EQ(preview.GetText(), Upper(Pan::instance()->panWord.substr(0, 1)));
    // Full opacity at once: nothing of the earlier fade is carried over.
    EXPECT_FLOAT_EQ(preview.content->alpha(), 1);
    driver.ReleaseWorld(SlotPos(0));
    driver.Step();
}

TEST_F(WheelTest, AStoredOrderThatIsNotAnOrderOfTheSlotsReadsAsNone) {
    Start(1, 0, 0);
    const std::string word = Current();
    const int n = static_cast<int>(word.size());
    // All three have the right length, so a length check alone would accept them. For three
    // letters they are {1, 1, 1}, {5, 6, 7} and {-1, 0, 1}.
    std::vector<int32_t> repeated(n, 1), outOfRange(n), negative(n);
    for (int i = 0; i < n; ++i) {
        outOfRange[i] = i + 5;
        negative[i] = i - 1;
    }
    for (const auto& bad : {repeated, outOfRange, negative}) {
        Prefs::SetPanWordIndexes(1, 0, 0, bad);
        // Cleared in each round, so the warning found below belongs to this bad order.
        engine::Log::Clear();
        Pan::instance()->Load(word, word);
        EXPECT_TRUE(Pan::IsPermutation(Pan::instance()->indexes));
        EXPECT_EQ(Pan::instance()->indexes.size(), word.size());
        // The bad order is replaced in Prefs too, not just on the wheel, so the next load does not
        // meet it again.
        const auto stored = Prefs::GetPanWordIndexes(1, 0, 0);
        EXPECT_TRUE(Pan::IsPermutation(stored));
        EXPECT_EQ(stored.size(), word.size());
        EXPECT_TRUE(engine::Log::Contains("not an order of its slots"));
        // Every letter in its own slot.
        driver.Step();
        std::vector<Vec2> at;
        for (const auto& label : Pan::instance()->letterTexts) {
            at.push_back(label->gameObject()->localPosition());
        }
        for (size_t i = 0; i < at.size(); ++i) {
            // Two letters in one slot would have equal positions, so each pair is compared.
            for (size_t j = i + 1; j < at.size(); ++j) EXPECT_NE(at[i], at[j]);
        }
    }
    // An order of another length is a good order of another word: replaced without a warning.
    Prefs::SetPanWordIndexes(1, 0, 0, std::vector<int32_t>{1, 0, 2, 3, 4, 5, 6, 7});
    engine::Log::Clear();
    Pan::instance()->Load(word, word);
    EXPECT_FALSE(engine::Log::Contains("not an order of its slots"));
    // The eight stored numbers are overwritten by an order as long as the word.
    EXPECT_EQ(Prefs::GetPanWordIndexes(1, 0, 0).size(), word.size());
}

TEST_F(WheelTest, RightToLeftScriptsPreviewAndSubmitReversed) {
    Start(1, 0, 0);
    ASSERT_TRUE(PlayUntil("the"));
    GameConfig config;
    config.isWordRightToLeft = true;
    // Added once "the" is the current word, so the words before it are played left to right.
    engine::GameObject::Create("Config")->AddComponent<ConfigController>(config);
    // The path runs E, H, T. Both the preview and the submitted word are turned round, so the row
    // for "the" opens.
    Spell("EHT");
    EXPECT_EQ(TextPreview::instance()->GetText(), "THE");
    EXPECT_TRUE(Row("the")->isShown);
}

TEST_F(WheelTest, TheKeyboardSharesTheSelection) {
    Start(1, 0, 0);
    const std::string word = Upper(Current());
    // Stops one letter short of the word: for "EARTH" it types E, A, R, T.
    for (size_t i = 0; i + 1 < word.size(); ++i) driver.TypeLetter(word[i]);
    driver.TypeLetter('q');  // not on the wheel
    driver.Step();
    EXPECT_EQ(TextPreview::instance()->GetText(), word.substr(0, word.size() - 1));
    driver.PressKey(engine::Input::Key::Backspace);
    driver.Step();
    // The q added nothing, so Backspace removes a letter of the word: "EART" becomes "EAR".
    EXPECT_EQ(TextPreview::instance()->GetText(), word.substr(0, word.size() - 2));
    driver.TypeLetter(word[word.size() - 2]);
    driver.TypeLetter(word.back());
    driver.Step();
    EXPECT_EQ(TextPreview::instance()->GetText(), word);
    // Unlike lifting a finger, typing the last letter submits nothing; the word waits for Enter.
    EXPECT_FALSE(Row(word)->isShown);
    driver.PressKey(engine::Input::Key::Enter);
    driver.Step();
    EXPECT_TRUE(Row(word)->isShown);
    EXPECT_TRUE(Selected().empty());
}

// Between a found word and the next wheel (the reveal, then the half second with no letters)
// what the player types is kept, shown in the preview, and typed on the next wheel, Enter
// included; a letter the new wheel does not hold is dropped.
TEST_F(WheelTest, LettersTypedBeforeTheNextWheelGoOntoIt) {
    Start(1, 0, 0);
    const std::string next = PlayUntilTheNextWordIsKnown();
    ASSERT_FALSE(next.empty()) << "no batch of two words or more";
    Spell(Current());
    driver.Step();
    // Typed at once, while the found word's letters still fly into its row.
    for (char c : Upper(next)) driver.TypeLetter(c);
    driver.TypeLetter('q');  // on no wheel of this verse
    driver.Step();
    EXPECT_EQ(TextPreview::instance()->GetText(), Upper(next) + "Q");
    driver.PressKey(engine::Input::Key::Backspace);
    driver.Step();
    EXPECT_EQ(LineDrawer::instance()->HeldTyping(), Upper(next));
    driver.PressKey(engine::Input::Key::Enter);
    driver.Step();
    EXPECT_FALSE(Row(next)->isShown);
    ASSERT_TRUE(driver.StepUntil([&] { return Row(next)->isShown; }, 200))
        << "the typed word was dropped";
    EXPECT_TRUE(LineDrawer::instance()->HeldTyping().empty());
    EXPECT_TRUE(Selected().empty());
}

TEST_F(WheelTest, LettersTypedWithoutEnterWaitOnTheNextWheel) {
    Start(1, 0, 0);
    const std::string next = PlayUntilTheNextWordIsKnown();
    ASSERT_FALSE(next.empty()) << "no batch of two words or more";
    Spell(Current());
    driver.StepSeconds(0.3f);
    const std::string word = Upper(next);
    for (size_t i = 0; i + 1 < word.size(); ++i) driver.TypeLetter(word[i]);
    driver.Step();
    ASSERT_TRUE(StepUntilOnTheWheel(next));
    driver.Step(2);
    // On the new wheel, selected as if typed there: one more letter and Enter spell it.
    EXPECT_EQ(Selected().size(), word.size() - 1);
    EXPECT_EQ(TextPreview::instance()->GetText(), word.substr(0, word.size() - 1));
    driver.TypeLetter(word.back());
    driver.Step();
    driver.PressKey(engine::Input::Key::Enter);
    driver.Step();
    EXPECT_TRUE(Row(next)->isShown);
}

// A finger put down on the spent wheel and held through the pause spells on the next one, and
// the preview shows its letters at full opacity (not the faded bubble of the word before).
TEST_F(WheelTest, AFingerHeldThroughThePauseSpellsOnTheNextWheel) {
    Start(1, 0, 0);
    const std::string next = PlayUntilTheNextWordIsKnown();
    ASSERT_FALSE(next.empty()) << "no batch of two words or more";
    Spell(Current());
    driver.StepSeconds(0.2f);
    const Vec2 centre = Pan::instance()->centerPoint->position();
    driver.PressWorld(centre);
    driver.Step();
    ASSERT_TRUE(StepUntilOnTheWheel(next));
    driver.Step();
    const std::vector<Vec2> slots = VerseBot::SlotsFor(next);
    ASSERT_EQ(slots.size(), next.size());
    for (const Vec2& p : slots) {
        driver.MoveWorld(p);
        driver.Step(2);
    }
    EXPECT_EQ(TextPreview::instance()->GetText(), Upper(next));
    EXPECT_FLOAT_EQ(TextPreview::instance()->content->alpha(), 1);
    EXPECT_TRUE(TextPreview::instance()->content->activeSelf());
    driver.ReleaseWorld(slots.back());
    driver.Step();
    EXPECT_TRUE(Row(next)->isShown);
}

TEST_F(WheelTest, TypingPutsTheKeyboardFocusAwaySoEnterStillSpells) {
    using engine::FocusNavigator;
    Start(1, 0, 0);
    const std::string word = Upper(Current());
    driver.PressKey(engine::Input::Key::Tab);
    driver.Step();
    ASSERT_NE(FocusNavigator::Focused(), nullptr);
    // Typing a letter is what takes the focus away, so Enter below goes to the wheel and not to a
    // button.
    for (char c : word) driver.TypeLetter(c);
    driver.Step();
    EXPECT_EQ(FocusNavigator::Focused(), nullptr);
    driver.PressKey(engine::Input::Key::Enter);
    driver.Step();
    EXPECT_TRUE(Row(word)->isShown);
    // With the focus shown, Enter is the focused button's and spells nothing.
    driver.StepSeconds(1.5f);
    const std::string next = Upper(Current());
    // The row must still be closed here, or the check at the end could not tell whether Enter had
    // spelled the word.
    ASSERT_FALSE(Row(next)->isShown);
    for (char c : next) driver.TypeLetter(c);
    driver.Step();
    // Tab has to follow the typing, because typed letters would put the focus away again.
    driver.PressKey(engine::Input::Key::Tab);
    driver.Step();
    engine::Button* focused = FocusNavigator::Focused();
    ASSERT_NE(focused, nullptr);
    // Taken before Enter, as the button may have been clicked earlier.
    int clicks = focused->clickCount();
    driver.PressKey(engine::Input::Key::Enter);
    driver.Step();
    EXPECT_EQ(focused->clickCount(), clicks + 1);
    EXPECT_FALSE(Row(next)->isShown);
}

}  // namespace
