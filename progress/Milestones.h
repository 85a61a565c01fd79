#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The achievements of the game: every book finished, each division of books, the whole Bible in
// each mode, runs of 7, 30, 100 and 365 days, 100 / 1,000 / 10,000 words found, 100 / 1,000
// extra words and a full month of verses of the day. Each is earned once, when the counters
// reach its target, and keeps the day it was earned (days since 1970-01-01) in one encrypted
// text, "milestones_earned": "id:day" entries joined with "|", in the order earned. The counters are gathered by the caller (the play and menu
// code that knows them), so the rules are tested without playing. Main thread only.
class Milestones {
  public:
    // Books and divisions in the tables below (world 1-66, divisions 1-9 of BookMakerEx).
    static constexpr int32_t BOOKS = 66;
    static constexpr int32_t DIVISIONS = 9;
    static constexpr int32_t MODES = 4;

    // What a milestone is about (its emblem's family).
    enum class Kind { Book, Division, Bible, Run, Words, Extras, Month };

    // One milestone.
    struct Milestone {
        // Its key part ("book_1", "run_7", ...).
        std::string id;
        // Its name on the card ("Genesis", "A run of 7 days").
        std::string title;
        // What earns it, one line ("Finish every verse of Genesis").
        std::string goal;
        Kind kind = Kind::Words;
        // The world, division, mode (ModeType) or threshold it stands for.
        int32_t index = 0;
    };

    // The counters the milestones are judged by.
    struct Counters {
        int64_t wordsFound = 0;
        int64_t extraWords = 0;
        int64_t longestRun = 0;
        // Verses of the current month's days done, and the month's days.
        int64_t monthDone = 0;
        int64_t monthDays = 31;
        // Per book (index = world): verses done (the furthest mode) and its verses; a book with
        // no total is not judged (the counters were not gathered).
        std::array<int64_t, BOOKS + 1> bookDone{};
        std::array<int64_t, BOOKS + 1> bookTotal{};
        // Per mode (ModeType): units done and units in the whole Bible (classic: books
        // finished of 66; chapter mode: chapters; book mode: books; Bible mode: verses).
        std::array<int64_t, MODES> modeDone{};
        std::array<int64_t, MODES> modeTotal{};
    };

    // Progress toward a milestone.
    struct Progress {
        int64_t done = 0;
        int64_t target = 1;
    };

    // Every milestone, in the screen's order.
    static const std::vector<Milestone>& All();
    // The milestone with an id, or null.
    static const Milestone* Find(const std::string& id);
    // Progress of a milestone by the counters (done may pass the target).
    static Progress ProgressOf(const Milestone& milestone, const Counters& counters);
    // The day a milestone was earned, or -1.
    static int32_t EarnedDay(const Milestone& milestone);
    // Milestones earned.
    static int32_t EarnedCount();
    // Stores every milestone the counters reach that was not earned yet, dated today, tells
    // the listeners of each (unless tell is false) and returns them in order.
    static std::vector<const Milestone*> Update(const Counters& counters, int32_t today,
                                                bool tell = true);
    // The counters that live in the preference store (words, extra words, the longest run and
    // the current month's verses of the day); books and modes are left ungathered.
    static Counters StoredCounters(int32_t today);

    // Adds a listener told of each milestone as it is earned; returns its id.
    static int AddListener(std::function<void(const Milestone&)> listener);
    // Removes a listener.
    static void RemoveListener(int id);
    // A count with thousands separated ("10,000").
    static std::string Thousands(int64_t n);
    // The key of the earned milestones.
    static constexpr const char* KEY = "milestones_earned";
    // The earned milestones by id with their days (unknown or malformed entries skipped, with a
    // log line).
    static std::map<std::string, int32_t> Earned();
};
