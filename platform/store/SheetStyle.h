#pragma once

#include "engine/core/Color.h"
#include "engine/ui/FontFace.h"

namespace platform {

// The look of the store's confirmation sheet. The store knows no game: the game that sells
// through it passes in its colours, faces and radius, so the sheet reads as part of it. The
// defaults are a plain look of the store's own.
struct SheetStyle {
    // The dim ground behind the sheet.
    engine::Color backdrop = engine::Color::Hex(0x000000, 0.6f);
    // The sheet's face and its rim.
    engine::Color sheet = engine::Color::Hex(0xfafafa);
    engine::Color sheetRim = engine::Color::Hex(0xfafafa);
    // The title and the product's name.
    engine::Color ink = engine::Color::Hex(0x202124);
    // The price line.
    engine::Color accent = engine::Color::Hex(0x202124);
    // The notice that no money is charged.
    engine::Color notice = engine::Color::Hex(0xb3261e);
    // The main button (Buy) and its label.
    engine::Color primary = engine::Color::Hex(0x1a73e8);
    engine::Color onPrimary = engine::Color::Hex(0xffffff);
    // The quiet button (Cancel): face, rim and label.
    engine::Color secondary = engine::Color::Hex(0x5f6368);
    engine::Color secondaryRim = engine::Color::Hex(0x5f6368);
    engine::Color onSecondary = engine::Color::Hex(0xffffff);
    // The face of the title and the product's name, and of the rest.
    engine::FontFace titleFace = engine::FontFace::Sans;
    engine::FontFace bodyFace = engine::FontFace::Sans;
    // Whether the title is set bold (a serif title reads better in the regular weight).
    bool titleBold = true;
    // Corner radius of the sheet.
    float radius = 0;
    // How far the sheet stays in from the screen's sides and bottom, in canvas pixels (a game
    // with a frame round its page keeps the sheet inside it).
    float inset = 0;
};

}  // namespace platform
