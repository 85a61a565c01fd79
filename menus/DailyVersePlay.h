#pragma once

#include <cstdint>

#include "content/DailyVerseList.h"
#include "engine/core/Component.h"
#include "engine/core/Current.h"
#include "progress/ModeType.h"

// Playing the verse of the day from Home: the verse's level in the classic mode's play screen,
// without touching the classic position. Start remembers the mode and GameState's current level,
// switches to the classic mode and loads the play screen; while it lasts, the preview records no
// progress for that level and leads back to Home. It lives on an object that survives scene
// loads and ends, putting the mode and the current level back, as soon as a scene other than the
// play screen and the preview opens.
class DailyVersePlay : public engine::Component, public engine::Current<DailyVersePlay> {
  public:
    // The level being played.
    int32_t world = 0;
    int32_t subWorld = 0;
    int32_t level = 0;
    // The calendar day whose verse it is (days since 1970-01-01).
    int32_t day = 0;

    // Starts playing today's verse (replacing a play already in progress) and loads the play
    // screen.
    static void Start(const DailyVerseList::Verse& verse);
    // Starts playing the verse of a calendar day (an earlier day of the month, from the calendar).
    static void Start(const DailyVerseList::Verse& verse, int32_t day);
    // The calendar day of the verse being played, or -1 when none is.
    static int32_t PlayingDay();
    // True while the verse of the day at this level is being played.
    static bool IsPlaying(int32_t world, int32_t subWorld, int32_t level);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnSceneLoaded(const std::string& scene);

    ModeType previousMode = ModeType::CLASSIC;
    int32_t previousWorld = 0;
    int32_t previousSubWorld = 0;
    int32_t previousLevel = 0;
    int sceneLoadedId = -1;
    bool ended = false;
};
