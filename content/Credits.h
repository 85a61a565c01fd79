#pragma once

#include <string>
#include <vector>

// The credits the game shows: the third-party works it is built from and plays with, their
// licences and the notices they ask for. The text is CREDITS.md of the source tree, compiled in
// at build time, so the file and the game never disagree.
class Credits {
  public:
    // One section of the credits: a heading and its paragraphs as plain text.
    struct Section {
        std::string title;
        std::vector<std::string> paragraphs;
    };

    // The credits as Markdown, exactly as CREDITS.md reads.
    static const std::string& Markdown();
    // The credits as sections of plain text (Markdown marks removed), for a dialog.
    static std::vector<Section> Sections();
    // The credits as one plain text, sections separated by blank lines.
    static std::string PlainText();
};
