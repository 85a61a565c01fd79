#pragma once

#include <map>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Template.h"
#include "engine/ui/FontFace.h"

namespace platform {

// The look of the house adverts. The network knows no game: the game that shows them passes in
// its colours, faces and radii, so the cards and the banner read as part of it. The defaults are
// a plain look of the network's own.
struct AdStyle {
    // The dim ground behind a full-screen card.
    engine::Color backdrop = engine::Color::Hex(0x101820, 0.92f);
    // The card's face and its rim.
    engine::Color card = engine::Color::Hex(0xf6efe0);
    engine::Color cardRim = engine::Color::Hex(0x8a5a2b);
    // Headline and body text.
    engine::Color ink = engine::Color::Hex(0x2b2118);
    // The sponsor line, the rule and the countdown.
    engine::Color accent = engine::Color::Hex(0x8a5a2b);
    // The main button (Play now) and its label.
    engine::Color primary = engine::Color::Hex(0x5b7a3a);
    engine::Color onPrimary = engine::Color::Hex(0xffffff);
    // The quiet button (Close): face, rim and label.
    engine::Color secondary = engine::Color::Hex(0x8a5a2b);
    engine::Color secondaryRim = engine::Color::Hex(0x8a5a2b);
    engine::Color onSecondary = engine::Color::Hex(0xffffff);
    // The banner's ground, rim and line.
    engine::Color banner = engine::Color::Hex(0x3b2a1a);
    engine::Color bannerRim = engine::Color::Hex(0x3b2a1a);
    engine::Color onBanner = engine::Color::Hex(0xf6efe0);
    // The face of headlines and of the banner's line, and of the rest.
    engine::FontFace titleFace = engine::FontFace::Sans;
    engine::FontFace bodyFace = engine::FontFace::Sans;
    // Whether headlines are set bold (a serif headline reads better in the regular weight).
    bool titleBold = true;
    // Corner radius of the card and of the banner.
    float cardRadius = 36;
    float bannerRadius = 0;
    // How far the banner stays in from the screen's sides and bottom, in canvas pixels (a game
    // with a frame round its page keeps the banner inside it).
    float bannerInset = 0;
    // The banner's height.
    float bannerHeight = 100;
    // The small "Ad" mark on every card and banner: its face and label.
    engine::Color mark = engine::Color::Hex(0x8a5a2b);
    engine::Color onMark = engine::Color::Hex(0xffffff);
    // The rewarded countdown's ring: the track and the part that has run.
    engine::Color ringTrack = engine::Color::Hex(0x8a5a2b, 0.2f);
    engine::Color ring = engine::Color::Hex(0x8a5a2b);
    // The game's own pictures, by the headline of the card they stand on (a card without one
    // is words only): each builds its picture centred in a node of cardArtSize.
    std::map<std::string, engine::Template> cardArt;
    // The side of the square a card's picture is drawn in.
    float cardArtSize = 200;
    // The picture at the start of the banner, by the line it stands beside (none: the line
    // alone), in a square as high as the banner.
    std::map<std::string, engine::Template> bannerArt;
};

}  // namespace platform
