// The random-mode progress read ahead of need on a helper thread: the same answers as a read on
// demand, questions that wait for a read under way, and nothing newer ever replaced by it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "content/Utils.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "progress/Prefs.h"
#include "progress/ProgressWarmUp.h"
#include "progress/RandomProgressController.h"
#include "tests/progress/ProgressFixture.h"

namespace {

using RPC = RandomProgressController;
constexpr ModeType MODES[] = {ModeType::CHAPTER, ModeType::BOOK, ModeType::BIBLE};

// Every answer the controller gives about the three modes, with the counters it leaves and the
// log lines of its reads, as one text to compare.
std::string Answers(RPC& p) {
    std::string out;
    for (ModeType m : MODES) out += "completed " + std::to_string(p.Completed(m)) + "\n";
    for (int32_t w = 0; w < Zenivo::Utils::GetNumWorlds(); ++w) {
        for (int32_t s = 0; s < Zenivo::Utils::GetNumSubworlds(w); ++s) {
            for (int32_t l = 0; l < Zenivo::Utils::GetNumLevels(w, s); ++l) {
                for (ModeType m : MODES) out += p.IsVerseDone(m, w, s, l) ? '1' : '0';
            }
            for (ModeType m : MODES) out += " " + std::to_string(p.UndoneInChapter(m, w, s));
            out += " " + std::to_string(p.GetDoneLevelsCountInChapterMode(w, s)) + "\n";
        }
        for (ModeType m : MODES) out += " " + std::to_string(p.UndoneInWorld(m, w));
        out += " " + std::to_string(p.GetDoneLevelsCountInBookMode(w)) + "\n";
    }
    out += std::to_string(p.GetDoneLevelsCountInBibleMode()) + " " +
           std::to_string(p.AreAllBooksDoneInChapterMode()) +
           std::to_string(p.AreAllBooksDoneInBookMode()) + "\n";
    out += "counters " + std::to_string(Prefs::randomChapterProgress.Get()) + " " +
           std::to_string(Prefs::randomBookProgress.Get()) + " " +
           std::to_string(Prefs::randomBibleProgress.Get()) + " " +
           std::to_string(Prefs::randomBibleEntries.Get()) + "\n";
    for (const auto& line : engine::Log::Lines()) {
        if (line.text.rfind("random progress:", 0) == 0 &&
            line.text.find("read ahead") == std::string::npos) {
            out += line.text + "\n";
        }
    }
    return out;
}

// Holds the warm-up's end back until Open, as a slow disk would.
class Gate {
  public:
    Gate() {
        std::shared_future<void> gate = open.get_future().share();
        ProgressWarmUp::SetGateForTests([gate] { gate.wait(); });
    }
    ~Gate() {
        if (opener.joinable()) opener.join();
        Open();
        ProgressWarmUp::SetGateForTests(nullptr);
    }
    // Lets the held read end.
    void Open() {
        if (!opened) open.set_value();
        opened = true;
    }
    // Opens it from another thread a moment from now, while this thread waits for the read.
    void OpenSoon() {
        opener = std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            Open();
        });
    }

  private:
    std::promise<void> open;
    bool opened = false;
    std::thread opener;
};

class ProgressWarmUpTest : public ProgressFixture {
  protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        engine::Engine::Reset();
        RPC::SetCurrentMode(ModeType::CLASSIC);
    }
    void TearDown() override {
        engine::Engine::Reset();
        ProgressFixture::TearDown();
    }
    // A controller as the game has one: alive in the engine, its frame hook in place.
    RPC* Make() {
        engine::Engine::Reset();
        return engine::GameObject::Create("progress")->AddComponent<RPC>();
    }
    // Runs frames until the warm-up has been taken (the start of a frame takes it).
    static void StepUntilTaken(RPC& p) {
        for (int i = 0; i < 2000 && p.WarmingUp(); ++i) {
            engine::Engine::Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // The file texts of a save where every level in the catalogue up to (not including) the
    // given number of levels is done in every mode, in catalogue order; bad replaces them with
    // damaged texts.
    void WriteSave(int32_t levels, bool bad) {
        std::string chapter, book[67], bible = "|";
        for (auto& line : book) line = "|";
        int32_t n = 0;
        for (int32_t w = 0; w < Zenivo::Utils::GetNumWorlds(); ++w) {
            for (int32_t s = 0; s < Zenivo::Utils::GetNumSubworlds(w); ++s) {
                std::string line = "|";
                for (int32_t l = 0; l < Zenivo::Utils::GetNumLevels(w, s); ++l, ++n) {
                    if (w == 0 || n >= levels) continue;
                    line += RPC::Entry(w, s, l);
                    book[w] += RPC::Entry(w, s, l);
                    bible += RPC::Entry(w, s, l);
                }
                chapter += line + "\n";
            }
        }
        for (int i = 0; i < 1191 - 26; ++i) chapter += "|\n";
        std::string books;
        for (const auto& line : book) books += line + "\n";
        if (bad) {
            chapter = "|1.0.0|x|1.0.2|\n" + chapter;  // a bad line, and one line too many
            books.erase(books.rfind("|\n"));           // one line short
            bible += "1.0|\xff";
        }
        WriteFile(RPC::CHAPTER_FILE, chapter);
        WriteFile(RPC::BOOK_FILE, books);
        WriteFile(RPC::BIBLE_FILE, bible);
    }
};

TEST_F(ProgressWarmUpTest, TheWarmedIndexAnswersAsTheOneReadOnDemand) {
    const int32_t total = Zenivo::Utils::GetTotalNumLevels();
    struct Case {
        const char* name;
        int32_t levels;  // levels done, in catalogue order (-1: no files at all)
        bool bad;
    };
    const Case cases[] = {
        {"fresh", -1, false},
        {"partial", 9, false},
        {"full but the last verse", total - 1, false},
        {"malformed", 9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* f : {RPC::CHAPTER_FILE, RPC::BOOK_FILE, RPC::BIBLE_FILE}) {
            std::filesystem::remove(dir / f);
        }
        if (c.levels >= 0) WriteSave(c.levels, c.bad);
        // Counters behind the files, as a save cut short leaves them: both reads set them.
        Prefs::randomChapterProgress = 0;
        Prefs::randomBookProgress = 0;
        Prefs::randomBibleProgress = 0;
        SecurePrefs::DeleteKey(Prefs::randomBibleEntries.Key());

        engine::Log::Clear();
        const std::string onDemand = Answers(*Make());

        Prefs::randomChapterProgress = 0;
        Prefs::randomBookProgress = 0;
        Prefs::randomBibleProgress = 0;
        SecurePrefs::DeleteKey(Prefs::randomBibleEntries.Key());
        engine::Log::Clear();
        RPC* warmed = Make();
        warmed->WarmUp();
        StepUntilTaken(*warmed);
        ASSERT_FALSE(warmed->WarmingUp());
        EXPECT_TRUE(engine::Log::Contains("3 of the modes' files read ahead"));
        EXPECT_EQ(Answers(*warmed), onDemand);
        EXPECT_EQ(onDemand.find("is damaged") != std::string::npos, c.bad);
    }
}

// A question asked while the read is under way waits for its end, and a frame does not: the
// first gets every entry of the files, never a part.
TEST_F(ProgressWarmUpTest, AQuestionBeforeTheReadEndsWaitsForIt) {
    WriteSave(30, false);
    Answers(*Make());  // the counters set from the files once
    engine::Log::Clear();
    RPC* onDemand = Make();
    int32_t completed[3];
    for (int m = 0; m < 3; ++m) completed[m] = onDemand->Completed(MODES[m]);
    const std::string expected = Answers(*onDemand);
    engine::Log::Clear();
    for (int first = 0; first < 3; ++first) {
        SCOPED_TRACE(first);
        Gate gate;
        RPC* p = Make();
        p->WarmUp();
        engine::Engine::Step(1.0f / 60.0f);  // the frame's poll does not wait for it
        EXPECT_TRUE(p->WarmingUp());
        gate.OpenSoon();
        EXPECT_EQ(p->Completed(MODES[first]), completed[first]);
        EXPECT_FALSE(p->WarmingUp());
        EXPECT_TRUE(engine::Log::Contains("(a question waited for them)"));
        EXPECT_EQ(Answers(*p), expected);
        engine::Log::Clear();
    }
}

// What changes while the read is under way (a save, a reset, a reload after the files changed,
// another data folder) is what the index answers afterwards, in memory and on disk: the read's
// older picture never replaces it.
TEST_F(ProgressWarmUpTest, ChangesDuringTheWarmUpAreKept) {
    const std::filesystem::path other = dir / "other";
    std::filesystem::create_directory(other);
    struct Case {
        const char* name;
        std::function<void(RPC&)> change;
        std::function<void(RPC&)> check;
    };
    const Case cases[] = {
        {"a save in each mode",
         [](RPC& p) {
             for (ModeType m : MODES) p.SaveDoneVerse(m, 11, 2, 3);
         },
         [](RPC& p) {
             for (ModeType m : MODES) {
                 EXPECT_TRUE(p.IsVerseDone(m, 11, 2, 3));
                 EXPECT_TRUE(p.IsVerseDone(m, 1, 0, 0));  // the file's older entries stay
             }
             EXPECT_EQ(p.GetDoneLevelsCountInBibleMode(), 29);
         }},
        {"a reset in each mode",
         [](RPC& p) {
             p.ResetChapter(1, 0);
             p.ResetBook(1);
             p.ResetBible();
         },
         [](RPC& p) {
             for (ModeType m : MODES) EXPECT_FALSE(p.IsVerseDone(m, 1, 0, 0));
             EXPECT_TRUE(p.IsVerseDone(ModeType::CHAPTER, 1, 1, 0));
             EXPECT_EQ(p.GetDoneLevelsCountInBibleMode(), 0);
         }},
        {"the files changed, then a reload",
         [this](RPC& p) {
             WriteFile(RPC::BIBLE_FILE, "|11.2.3|");
             std::filesystem::remove(dir / RPC::CHAPTER_FILE);
             p.Reload();
         },
         [](RPC& p) {
             EXPECT_EQ(p.GetDoneLevelsCountInBibleMode(), 1);
             EXPECT_TRUE(p.IsVerseDone(ModeType::BIBLE, 11, 2, 3));
             EXPECT_FALSE(p.IsVerseDone(ModeType::CHAPTER, 1, 0, 0));
             EXPECT_TRUE(p.IsVerseDone(ModeType::BOOK, 1, 0, 0));
         }},
        {"another data folder",
         [other](RPC&) { engine::DataFolder::SetRoot(other); },
         [](RPC& p) {
             for (ModeType m : MODES) EXPECT_FALSE(p.IsVerseDone(m, 1, 0, 0));
             EXPECT_EQ(p.GetDoneLevelsCountInBibleMode(), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::DataFolder::SetRoot(dir);
        WriteSave(30, false);
        RPC* p = Make();
        {
            Gate gate;  // the files are read, the read not yet ended
            p->WarmUp();
            gate.OpenSoon();
            c.change(*p);
            c.check(*p);
            StepUntilTaken(*p);
            engine::Engine::Step(1.0f / 60.0f);
            c.check(*p);
        }
        // And so on the disk: a fresh read, on demand and ahead, answers the same.
        RPC* again = Make();
        c.check(*again);
        RPC* ahead = Make();
        ahead->WarmUp();
        StepUntilTaken(*ahead);
        c.check(*ahead);
    }
}

}  // namespace
