#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/FontFace.h"

// The look of the game in one place: the palette (warm parchment, deep navy ink, gold accents),
// the faces (EB Garamond with lining figures for titles and verse text, Open Sans, a humanist
// sans that pairs with it, for the interface: buttons, letters, counters), text sizes (never below
// 28 canvas pixels), touch targets (never below 88) and the spacing every scene uses. All lengths
// are canvas pixels of the 720 x 1280 canvas.
struct Theme {
    // --- Palette ---

    // The page behind every screen.
    static constexpr engine::Color PARCHMENT = engine::Color::Hex(0xF3E8CF);
    // A deeper parchment for bands, wells and the edge vignette.
    static constexpr engine::Color PARCHMENT_DEEP = engine::Color::Hex(0xE6D3AA);
    // The face of cards and dialogs, a little lighter than the page.
    static constexpr engine::Color CARD = engine::Color::Hex(0xFBF5E6);
    // The main ink: titles, text, primary buttons.
    static constexpr engine::Color INK = engine::Color::Hex(0x1C2B4B);
    // A softer ink for secondary text.
    static constexpr engine::Color INK_SOFT = engine::Color::Hex(0x4A5673);
    // Ink for quiet notes and disabled labels (4.5:1 on the page and on cards).
    static constexpr engine::Color INK_MUTED = engine::Color::Hex(0x6A604E);
    // The gold accent: rules, rims, highlights.
    static constexpr engine::Color GOLD = engine::Color::Hex(0xC79A2E);
    // A darker gold for text and outlines on light ground (4.5:1 on the page and on cards).
    static constexpr engine::Color GOLD_DEEP = engine::Color::Hex(0x7D5C12);
    // A pale gold for glows and pressed states.
    static constexpr engine::Color GOLD_PALE = engine::Color::Hex(0xEBD58F);
    // Text on the primary (ink) buttons.
    static constexpr engine::Color ON_INK = engine::Color::Hex(0xF8EFD9);
    // The dim overlay behind dialogs.
    static constexpr engine::Color OVERLAY = engine::Color::Hex(0x0F1830, 0.58f);
    // Soft shadow under cards and buttons.
    static constexpr engine::Color SHADOW = engine::Color::Hex(0x3A2A10, 0.18f);
    // Success: a found word, a done state (text at 4.5:1 on the page and on cards).
    static constexpr engine::Color SUCCESS = engine::Color::Hex(0x2A6339);
    // A pale success ground (behind SUCCESS or INK text).
    static constexpr engine::Color SUCCESS_PALE = engine::Color::Hex(0xD9E8D2);
    // Error: a wrong word (text at 4.5:1 on the page and on cards).
    static constexpr engine::Color ERROR = engine::Color::Hex(0x9B2C1F);
    // A pale error ground (behind ERROR or INK text).
    static constexpr engine::Color ERROR_PALE = engine::Color::Hex(0xF2D5CC);
    // Selection: the keyboard focus ring and chosen options (4.5:1 on the page and on cards).
    static constexpr engine::Color SELECTION = engine::Color::Hex(0x2B5784);

    // --- States of verses, chapters and books (each also has its own mark) ---

    // Locked: a faded card with a lock, muted ink.
    static constexpr engine::Color LOCKED_FACE = engine::Color::Hex(0xEFE3C6);
    // Current: a card with a gold glow around it and a play mark.
    static constexpr engine::Color CURRENT_GLOW = engine::Color::Hex(0xC79A2E, 0.55f);
    // Done: a pale gold card with a tick.
    static constexpr engine::Color DONE_FACE = engine::Color::Hex(0xF1DFA6);
    // The tick of a done state.
    static constexpr engine::Color DONE_MARK = engine::Color::Hex(0x7D5C12);
    // A button with something to take (the bonus waiting to be claimed): a bright gold face
    // with an ink mark inside a pale gold halo rimmed in gold, never a faded look.
    static constexpr engine::Color READY_FACE = engine::Color::Hex(0xE2B13C);
    static constexpr engine::Color READY_MARK = engine::Color::Hex(0x1C2B4B);
    static constexpr engine::Color READY_HALO = engine::Color::Hex(0xF7E7B0);
    static constexpr engine::Color READY_RIM = engine::Color::Hex(0xC79A2E);

    // The letterbox bars beside the canvas: the page's own edge colour.
    static constexpr engine::Color LETTERBOX = engine::Color::Hex(0xE6D3AA);

    // The toast bubble.
    static constexpr engine::Color TOAST = engine::Color::Hex(0x1C2B4B);

    // --- Faces ---

    // The reading face: EB Garamond derived at build time with lining figures.
    static constexpr const char* SERIF_FAMILY = "Velmora Garamond";
    // The interface face: Open Sans.
    static constexpr const char* SANS_FAMILY = "Open Sans";
    // The small capitals of references: the reading face derived with its small letters set as
    // small capitals (FontFace::SmallCaps, the rich-text tag <smallcaps>).
    static constexpr const char* SMALL_CAPS_FAMILY = "Velmora Small Caps";
    // Titles, headings and verse text.
    static constexpr engine::FontFace TITLE_FACE = engine::FontFace::Serif;
    // Letters on the wheel and in the cells, labels of buttons, numbers of the interface.
    static constexpr engine::FontFace LETTER_FACE = engine::FontFace::Sans;

    // Points the text engine at the game's faces; the derived serif is looked for in fonts/ of
    // the first of the game's data places that has one (beside the program, then installed).
    static void InstallFonts(const std::vector<std::filesystem::path>& places);

    // --- Text sizes ---

    // The game's name on the title screen.
    static constexpr float TEXT_HERO = 120;
    // A screen's title.
    static constexpr float TEXT_TITLE = 64;
    // A dialog's title.
    static constexpr float TEXT_HEADING = 52;
    // Verse text and dialog messages.
    static constexpr float TEXT_BODY = 38;
    // Button labels.
    static constexpr float TEXT_BUTTON = 38;
    // Small notes; the smallest text of the game.
    static constexpr float TEXT_SMALL = 30;
    // Nothing is set smaller than this.
    static constexpr float TEXT_MIN = 28;

    // The scale of verse text for the player's text-size choice (0 normal, 1 large, 2 larger;
    // anything else reads as normal).
    static constexpr float TextSizeFactor(int choice) {
        return choice == 1 ? 1.15f : (choice == 2 ? 1.3f : 1.0f);
    }

    // --- Metrics ---

    // The smallest side of anything the player touches.
    static constexpr float TOUCH_MIN = 88;
    // Height of a full-width button.
    static constexpr float BUTTON_HEIGHT = 100;
    // Width of a main button.
    static constexpr float BUTTON_WIDTH = 440;
    // Diameter of a round icon button.
    static constexpr float ICON_BUTTON = 104;
    // Corner radius of cards and dialogs.
    static constexpr float CARD_RADIUS = 36;
    // Corner radius of buttons (half the height: pill shaped).
    static constexpr float BUTTON_RADIUS = 50;
    // Width of a dialog card.
    static constexpr float DIALOG_WIDTH = 600;
    // Inner padding of cards.
    static constexpr float PADDING = 40;
    // Small, medium and large gaps.
    static constexpr float GAP_S = 16;
    static constexpr float GAP_M = 28;
    static constexpr float GAP_L = 48;
    // Margin between the screen's edge and its content.
    static constexpr float MARGIN = 40;
    // Height of a screen's title bar.
    static constexpr float TITLE_BAR_HEIGHT = 140;

    // --- Motion ---

    // Seconds a dialog takes to open.
    static constexpr float DIALOG_OPEN = 0.26f;
    // Seconds a dialog takes to close.
    static constexpr float DIALOG_CLOSE = 0.18f;
};
