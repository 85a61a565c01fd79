/*
 * Carries Strong's numbers from a tagged verse over to the words of our own edition. Words cuts
 * our text the way SwordBible::ParseOsis cuts the tagged one, and Align pairs the two lists in two
 * stages: equal words through a longest common subsequence, then the short gaps between those
 * pairs by looser rules. Align does not consult FunctionWord, so grammar words receive numbers
 * too, and a caller that wants them bare has to test for them.
 */
#include "tools/levels/VerseAligner.h"

#include <algorithm>
#include <cstdint>

std::vector<std::string> VerseAligner::Words(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            word += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            // A moved-from string has no specified content, so it is cleared before the next word
            // is built.
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

// The comparison is exact and the list is lower case, so pass words as Words returns them; "The"
// is not found.
bool VerseAligner::FunctionWord(std::string_view word) {
    static constexpr std::string_view WORDS[] = {
        "a",     "am",   "an",    "and",   "are",  "art",   "as",    "at",    "be",    "been",
        "but",   "by",   "did",   "do",    "doth", "for",   "from",  "had",   "has",   "hast",
        "hath",  "have", "he",    "her",   "him",  "his",   "i",     "if",    "in",    "into",
        "is",    "it",   "its",   "me",    "my",   "nor",   "of",    "on",    "or",    "our",
        "out",   "shall", "shalt", "she",  "so",   "than",  "that",  "the",   "thee",  "their",
        "them",  "then", "there", "these", "they", "thine", "this",  "those", "thou",  "thy",
        "to",    "unto", "up",    "upon",  "us",   "was",   "wast",  "we",    "were",  "what",
        "when",  "which", "who",  "whom",  "will", "wilt",  "with",  "ye",    "you",   "your",
    };
    return std::find(std::begin(WORDS), std::end(WORDS), word) != std::end(WORDS);
}

VerseAligner::Result VerseAligner::Align(const std::vector<std::string>& ours,
                                         const std::vector<SwordBible::Word>& tagged) {
    // The longest common subsequence of the two word sequences (verses hold a few dozen words).
    const size_t n = ours.size(), m = tagged.size();
    // Each cell holds the length of the longest common subsequence of ours from i on and tagged
    // from j on. The extra last row and column stay 0 for an exhausted side, and filling from the
    // end lets the walk below go forward.
    std::vector<uint16_t> table((n + 1) * (m + 1), 0);
    auto at = [&](size_t i, size_t j) -> uint16_t& { return table[i * (m + 1) + j]; };
    for (size_t i = n; i-- > 0;) {
        for (size_t j = m; j-- > 0;) {
            at(i, j) = ours[i] == tagged[j].text
                           ? static_cast<uint16_t>(at(i + 1, j + 1) + 1)
                           : std::max(at(i + 1, j), at(i, j + 1));
        }
    }
    // The matched pairs, then the gaps between them: a word split or joined differently
    // ("Baalgad" and "Baal-gad", "to day" and "today") or spelled differently ("pluckt" and
    // "plucked") is matched within its gap.
    std::vector<std::pair<size_t, size_t>> pairs;
    for (size_t i = 0, j = 0; i < n && j < m;) {
        if (ours[i] == tagged[j].text) {
            pairs.emplace_back(i++, j++);
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
    Result result;
    result.numbers.resize(n);
    std::vector<bool> matched(n, false);
    auto take = [&](size_t i, size_t j) {
        for (const std::string& number : tagged[j].numbers) {
            if (std::find(result.numbers[i].begin(), result.numbers[i].end(), number) ==
                result.numbers[i].end()) {
                result.numbers[i].push_back(number);
            }
        }
        // Set even when the partner has no numbers, so a word the translators added still counts
        // as aligned.
        matched[i] = true;
    };
    for (const auto& [i, j] : pairs) take(i, j);
    // Must follow the loop above: n and m lie one past the last words, and take would index out of
    // range with them.
    pairs.emplace_back(n, m);  // the gap after the last pair
    size_t i0 = 0, j0 = 0;
    for (const auto& [i1, j1] : pairs) {
        const size_t ourGap = i1 - i0, theirGap = j1 - j0;
        // A gap on one side only has no partner, and one of more than four words on either side is
        // left unaligned.
        if (ourGap > 0 && theirGap > 0 && ourGap <= 4 && theirGap <= 4) {
            auto joined = [](auto begin, auto end, auto text) {
                std::string out;
                for (auto it = begin; it != end; ++it) out += text(*it);
                return out;
            };
            const std::string ourJoined =
                joined(ours.begin() + static_cast<std::ptrdiff_t>(i0),
                       ours.begin() + static_cast<std::ptrdiff_t>(i1),
                       [](const std::string& w) { return w; });
            const std::string theirJoined =
                joined(tagged.begin() + static_cast<std::ptrdiff_t>(j0),
                       tagged.begin() + static_cast<std::ptrdiff_t>(j1),
                       [](const SwordBible::Word& w) { return w.text; });
            // For "to day he" against "today he", the only equal pair is "he". The gap before it
            // holds two words against one, both sides join to "today", and "to" and "day" each
            // take the numbers of "today".
            if (ourJoined == theirJoined) {
                // The same letters split differently: each word takes every number of the gap.
                for (size_t i = i0; i < i1; ++i) {
                    for (size_t j = j0; j < j1; ++j) take(i, j);
                }
            } else if (ourGap == theirGap) {
                // Word for word, where each pair starts alike.
                for (size_t k = 0; k < ourGap; ++k) {
                    const std::string& a = ours[i0 + k];
                    const std::string& b = tagged[j0 + k].text;
                    // "pluckt" and "plucked" share "plu" and are paired. Words under three
                    // letters, or with a different start, stay unaligned.
                    if (a.size() >= 3 && b.size() >= 3 && a.compare(0, 3, b, 0, 3) == 0)
                        take(i0 + k, j0 + k);
                }
            }
        }
        // The next gap starts just after the matched pair.
        i0 = i1 + 1;
        j0 = j1 + 1;
    }
    result.aligned = static_cast<size_t>(std::count(matched.begin(), matched.end(), true));
    result.unaligned = n - result.aligned;
    return result;
}
