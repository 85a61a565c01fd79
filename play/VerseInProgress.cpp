/*
 * Converts a session's saved state to JSON text and back, and keeps that text per level beside a
 * marker per random mode that names a level. Resume has to run first for a level: it records the
 * level's numbers and words in static fields, and Store writes under those. Pending needs both the
 * marker and the level's text, and Forget removes both.
 */
#include "play/VerseInProgress.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "play/VerseSession.h"
#include "progress/Prefs.h"
#include "progress/RandomProgressController.h"
#include "progress/SecurePrefs.h"
#include "puzzle/GameLevel.h"

namespace {

// The same form serves the JSON's level field and the mode markers, so one scan pattern reads
// both; 1, 2, 3 gives "1_2_3".
std::string LevelText(int32_t w, int32_t s, int32_t l) {
    return std::to_string(w) + "_" + std::to_string(s) + "_" + std::to_string(l);
}

// The key ends in the enum's number, so renumbering ModeType would detach markers already stored.
std::string ModeKey(ModeType mode) {
    return std::string(Prefs::VERSE_IN_PROGRESS) + std::to_string(static_cast<int>(mode));
}

}  // namespace

int32_t VerseInProgress::State::WordsFound() const {
    int32_t count = static_cast<int32_t>(found.size());
    // The last drawn batch is the one on screen and counts through found alone. With batches of 4,
    // 3 and 5 words, usedBatches {2, 0} and one found row, the result is 5 + 1 = 6. Indices are
    // checked because a parsed state may not have been matched to a level yet.
    for (size_t i = 0; i + 1 < usedBatches.size(); ++i) {
        const int b = usedBatches[i];
        if (b >= 0 && static_cast<size_t>(b) < batches.size()) {
            count += static_cast<int32_t>(batches[static_cast<size_t>(b)].size());
        }
    }
    return count;
}

std::string VerseInProgress::State::ToText() const {
    nlohmann::json j;
    j["level"] = LevelText(world, subWorld, level);
    j["words"] = words;
    j["batches"] = batches;
    j["usedBatches"] = usedBatches;
    j["usedWords"] = usedWords;
    j["found"] = found;
    j["hinted"] = hinted;
    return j.dump();
}

std::optional<VerseInProgress::State> VerseInProgress::State::FromText(const std::string& text) {
    // A missing key or a value of the wrong type throws, and the catch turns that into an empty
    // result. Only the shape of the text is judged here; whether it fits the level is left to
    // Resume.
    try {
        const nlohmann::json j = nlohmann::json::parse(text);
        State s;
        const std::string level = j.at("level").get<std::string>();
        char tail = 0;
        // The extra %c catches trailing text: "1_2_3" converts three items, "1_2_3x" four and
        // "1_2" two, so only the first passes.
        if (std::sscanf(level.c_str(), "%d_%d_%d%c", &s.world, &s.subWorld, &s.level, &tail) != 3) {
            return std::nullopt;
        }
        j.at("words").get_to(s.words);
        j.at("batches").get_to(s.batches);
        j.at("usedBatches").get_to(s.usedBatches);
        j.at("usedWords").get_to(s.usedWords);
        j.at("found").get_to(s.found);
        j.at("hinted").get_to(s.hinted);
        return s;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

void VerseInProgress::Store(const VerseSession& session, bool flush) {
    // Nothing is written before Resume has named a level, before a batch is drawn, or once the
    // verse is complete, so a finished verse is not stored again.
    if (world_ < 0 || session.UsedBatches().empty() || session.Complete()) return;
    const VerseSession::Saved saved = session.Save();
    State state;
    state.world = world_;
    state.subWorld = subWorld_;
    state.level = level_;
    state.words = words_;
    state.batches = saved.batches;
    state.usedBatches = saved.usedBatches;
    state.usedWords = saved.usedWords;
    state.found = saved.found;
    state.hinted = saved.hinted;
    // Nothing found or bought yet: nothing to keep.
    if (state.WordsFound() == 0 && state.hinted.empty()) return;
    Prefs::SetVerseState(state.world, state.subWorld, state.level, state.ToText());
    const ModeType mode = RandomProgressController::CurrentMode();
    // Each random mode has one marker, so a later level replaces the earlier one. Classic has
    // none, and Pending returns nothing for it.
    if (mode != ModeType::CLASSIC) {
        SecurePrefs::SetString(ModeKey(mode), LevelText(state.world, state.subWorld, state.level));
    }
    if (flush) SecurePrefs::Save();
}

bool VerseInProgress::Resume(int32_t world, int32_t subWorld, int32_t level,
                             const GameLevel& gameLevel, VerseSession& session) {
    // Set before any return, so each fresh start reports -1. The level is recorded before the
    // lookup because Store needs it even when there is nothing to resume.
    resumedWords = -1;
    world_ = world;
    subWorld_ = subWorld;
    level_ = level;
    words_ = gameLevel.regularWordsString;
    const std::string text = Prefs::GetVerseState(world, subWorld, level);
    if (text.empty()) return false;
    const std::string where = LevelText(world, subWorld, level);
    std::optional<State> state = State::FromText(text);
    std::string misfit;
    if (!state) {
        misfit = "it is not a verse state";
    } else if (state->world != world || state->subWorld != subWorld || state->level != level) {
        misfit = "it belongs to another level";
    } else if (state->words != gameLevel.regularWordsString) {
        misfit = "the level's words differ";
    } else {
        const VerseSession::Saved saved{state->batches, state->usedBatches, state->usedWords,
                                        state->found, state->hinted};
        // The return value is not needed: Restore fills misfit with a reason when it refuses and
        // leaves it empty when it succeeds. Listeners called during Restore still read
        // resumedWords as -1.
        session.Restore(gameLevel, saved, &misfit);
    }
    if (!misfit.empty()) {
        engine::Log::Warning("verse in progress of " + where + " ignored (" + misfit +
                             "); the verse starts fresh");
        // Dropping the text also drops mode markers that name this level, so Pending does not lead
        // back to it.
        Forget(world, subWorld, level);
        return false;
    }
    resumedWords = state->WordsFound();
    engine::Log::Info("verse in progress of " + where + " taken up with " +
                      std::to_string(resumedWords) + " words found");
    return true;
}

void VerseInProgress::Forget(int32_t world, int32_t subWorld, int32_t level) {
    Prefs::DeleteVerseState(world, subWorld, level);
    const std::string text = LevelText(world, subWorld, level);
    for (ModeType mode : {ModeType::CHAPTER, ModeType::BOOK, ModeType::BIBLE}) {
        // A marker goes only if it names this level; a mode that is in the middle of another level
        // keeps its own.
        if (SecurePrefs::HasKey(ModeKey(mode)) && SecurePrefs::GetString(ModeKey(mode)) == text) {
            SecurePrefs::DeleteKey(ModeKey(mode));
        }
    }
}

std::optional<VerseInProgress::State> VerseInProgress::Pending(ModeType mode) {
    if (mode == ModeType::CLASSIC || !SecurePrefs::HasKey(ModeKey(mode))) return std::nullopt;
    // Only the three level numbers are filled in; the words and batches of the returned state stay
    // empty.
    State at;
    char tail = 0;
    const std::string text = SecurePrefs::GetString(ModeKey(mode));
    if (std::sscanf(text.c_str(), "%d_%d_%d%c", &at.world, &at.subWorld, &at.level, &tail) != 3 ||
        Prefs::GetVerseState(at.world, at.subWorld, at.level).empty()) {
        return std::nullopt;
    }
    return at;
}
