#pragma once

// The kinds of dialog of the game; the value indexes the dialog controller's template table.
enum class DialogType {
    PromoteQuit = 0,
    PromotePopup = 1,
    QuitGame = 2,
    Pause = 3,
    Settings = 4,
    YesNo = 5,
    Ok = 6,
    Shop = 7,
    InviteFriends = 8,
    HowtoPlay = 9,
    ExtraWord = 10,
    Win = 11,
    RewardedVideo = 12,
    RateGame = 13,
    ClassicModeInfo = 14,
    ChapterModeInfo = 15,
    BookModeInfo = 16,
    BibleModeInfo = 17,
    DailyReward = 18,
    ResetRandom = 19,
    Meaning = 20,
    Statistics = 21,
    Calendar = 22,
    Milestones = 23,
    Milestone = 24,
    MyVerses = 25,
    Credits = 26,
    ChapterComplete = 27,
    BookComplete = 28,
    BibleComplete = 29,
};

// Number of dialog kinds (the size of the template table).
inline constexpr int DIALOG_TYPE_COUNT = 30;
