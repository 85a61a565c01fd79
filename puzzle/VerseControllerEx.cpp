/*
 * Cuts a word list into batches in two passes over it, short words first and then long ones, with
 * one batch vector reused throughout and sorted as it is moved out.
 */
#include "puzzle/VerseControllerEx.h"

#include <algorithm>

std::vector<std::vector<std::string>> VerseControllerEx::FormBatches(
    const std::vector<std::string>& words, const std::function<int()>& drawSize) {
    std::vector<std::vector<std::string>> out;
    auto close = [&out](std::vector<std::string>& batch) {
        // Alphabetical order comes first, because the stable length sort then keeps it among words
        // of equal length.
        std::sort(batch.begin(), batch.end());
        std::stable_sort(
            batch.begin(), batch.end(),
            [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
        out.push_back(std::move(batch));
        // A moved-from vector has unspecified contents, so it is emptied before reuse.
        batch.clear();
    };

    std::vector<std::string> batch;
    size_t target = static_cast<size_t>(drawSize());
    for (const std::string& w : words) {
        if (w.size() > static_cast<size_t>(SHORT_WORD_MAX)) continue;
        if (batch.size() >= target) {
            close(batch);
            target = static_cast<size_t>(drawSize());
        }
        batch.push_back(w);
    }
    if (!batch.empty()) close(batch);

    for (const std::string& w : words) {
        if (w.size() <= static_cast<size_t>(SHORT_WORD_MAX)) continue;
        if (batch.size() >= static_cast<size_t>(LONG_BATCH)) close(batch);
        batch.push_back(w);
    }
    if (!batch.empty()) close(batch);
    return out;
}
