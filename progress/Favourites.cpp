/*
 * Keeps a list of verses as one text in SecurePrefs and parses it afresh on each call, with no
 * cached copy to fall out of step. Stored and Store work oldest first, and only All turns the
 * order round. Changes read the whole list, edit it and write it back, which also drops the
 * damaged and duplicate entries that Stored left out.
 */
#include "progress/Favourites.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "progress/CUtils.h"
#include "progress/SecurePrefs.h"

std::vector<Favourites::Verse> Favourites::Stored() {
    std::vector<Verse> out;
    bool damaged = false;
    for (const std::string& entry :
         CUtils::BuildListFromString<std::string>(SecurePrefs::GetString(KEY, ""), '|')) {
        const auto parts = CUtils::TryBuildListFromString<int32_t>(entry, '.');
        if (!parts || parts->size() != 4 ||
            std::any_of(parts->begin(), parts->end(), [](int32_t v) { return v < 0; })) {
            damaged = true;
            continue;
        }
        const Verse v{(*parts)[0], (*parts)[1], (*parts)[2], (*parts)[3]};
        // A repeated entry keeps its first, older place.
        if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
    }
    if (damaged) {
        engine::Log::Warning(std::string("preferences: \"") + KEY +
                             "\" holds entries that are no verse; they are skipped");
    }
    return out;
}

void Favourites::Store(const std::vector<Verse>& oldestFirst) {
    std::string text;
    for (const Verse& v : oldestFirst) {
        if (!text.empty()) text += "|";
        text += std::to_string(v.world) + "." + std::to_string(v.subWorld) + "." +
                std::to_string(v.level) + "." + std::to_string(v.verse);
    }
    SecurePrefs::SetString(KEY, text);
}

std::vector<Favourites::Verse> Favourites::All() {
    std::vector<Verse> verses = Stored();
    std::reverse(verses.begin(), verses.end());
    return verses;
}

bool Favourites::Has(const Verse& verse) {
    const auto verses = Stored();
    return std::find(verses.begin(), verses.end(), verse) != verses.end();
}

bool Favourites::Add(const Verse& verse) {
    auto verses = Stored();
    if (std::find(verses.begin(), verses.end(), verse) != verses.end()) return false;
    verses.push_back(verse);
    // The front is the oldest. Adding to a list of 500 makes 501, and one erase brings it back to
    // 500.
    if (verses.size() > LIMIT) verses.erase(verses.begin());
    Store(verses);
    return true;
}

bool Favourites::Remove(const Verse& verse) {
    auto verses = Stored();
    const auto it = std::find(verses.begin(), verses.end(), verse);
    if (it == verses.end()) return false;
    verses.erase(it);
    Store(verses);
    return true;
}

bool Favourites::Toggle(const Verse& verse) {
    // Remove returns true only if the verse was kept, so its result decides whether to add.
    if (Remove(verse)) return false;
    Add(verse);
    return true;
}
