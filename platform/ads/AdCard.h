#pragma once

#include <string>

namespace platform {

// One house advert as it stands on screen: the card the advert network shows full-screen over
// the scene. An interstitial can be closed at once; a rewarded video counts down first and pays
// out when the countdown ends.
struct AdCard {
    // What the card is.
    enum class Kind { Interstitial, Rewarded };

    // Interstitial or rewarded video.
    Kind kind = Kind::Interstitial;
    // The headline.
    std::string title;
    // The line under the headline.
    std::string body;
    // The rewarded video's placement name (empty for interstitials).
    std::string placement;
    // Seconds of the rewarded countdown still to run (0 for interstitials).
    float secondsLeft = 0;
    // The whole countdown, in seconds (0 for interstitials).
    float seconds = 0;
    // True once a rewarded video has paid out.
    bool rewarded = false;
    // Counts the cards shown, so a view can tell a new card from the one it drew.
    long serial = 0;
};

}  // namespace platform
