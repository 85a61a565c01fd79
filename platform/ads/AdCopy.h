#pragma once

#include <string>
#include <vector>

namespace platform {

// The words of the house adverts. The network knows no game: the game that shows them supplies
// its sponsor line, the interstitial cards (shown in turn), the rewarded video's card and the
// banner's line.
struct AdCopy {
    // A card's headline and the line under it.
    struct Card {
        std::string title;
        std::string body;
    };

    // Shown above every card's headline.
    std::string sponsor;
    // The interstitial cards, in the order they are shown (empty: cards without words).
    std::vector<Card> interstitials;
    // The rewarded video's card.
    Card rewarded;
    // The banner's line.
    std::string banner;
};

}  // namespace platform
