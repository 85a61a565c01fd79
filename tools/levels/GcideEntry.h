#pragma once

#include <string>
#include <string_view>
#include <vector>

// One entry of the GNU Collaborative International Dictionary of English as its dictd files
// hold it, read into plain text. The entry opens with "Headword \Pro*nun"ci*a`tion\, part of
// speech [etymology]" and goes on with numbered senses; quotations (indented lines and their
// "--Author"), notes, synonyms, derived forms and source tags such as "[1913 Webster]" are left
// out. Markup is removed: {cross references} keep their words, [accent] letters such as [=a] or
// [ae] become plain letters, and other bracketed remarks ([Obs.], [R.]) are dropped.
struct GcideEntry {
    // The entry's headword, lower case ("beget" for the entry "Beget \Be*get"\ ...").
    std::string headword;
    // What the opening line says beyond the headword, pronunciation and etymology: the part of
    // speech, and for entries without numbered senses their whole definition.
    std::string header;
    // The numbered senses, in order, each without its number.
    std::vector<std::string> senses;
    // True when every sense (or the header's definition) is marked obsolete.
    bool obsolete = false;
    // The headword a sense-less entry only points to ("See {Show}." gives "show"); else empty.
    std::string seeAlso;
    // The headword an inflected form belongs to ("3d pers. sing. pres. of {Say}" gives "say").
    std::string formOf;

    // Reads one entry's text.
    static GcideEntry Parse(std::string_view text);
    // The definition as one plain text of at most limit bytes: the first senses (each through
    // Clip), numbered when there are several, as many as fit; an entry without senses gives its
    // header. Empty when it says nothing.
    std::string Definition(size_t limit) const;
    // One sense as it is shown: up to its first example, ended at the last clause boundary
    // outside parentheses that fits in limit bytes ("; " or a sentence's ". ", else ", "; cut at
    // a word with "..." only when none fits), without trailing ", ; :" and closed with a full
    // stop.
    static std::string Clip(std::string_view sense, size_t limit);
    // The plain text of a piece of entry markup (braces, accent letters, bracketed remarks,
    // runs of spaces).
    static std::string Plain(std::string_view markup);
};
