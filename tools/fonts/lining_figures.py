#!/usr/bin/python3
"""Derives a font whose default figures are the lining ones, and, if asked, whose small letters
are small capitals.

The packaged EB Garamond sets old-style figures unless a program asks for the OpenType feature
"lnum", which SDL_ttf cannot. This reads the feature's single substitutions and points the
character map at the lining glyphs, so "10" no longer reads "io". With --small-caps the small
letters are pointed at the glyphs of the "smcp" feature the same way, so "John" is set as a
capital J and small capitals (a face for references, "JOHN 11:35"). The derived font is renamed
(the licence, SIL OFL 1.1, asks derived fonts to carry their own name) and keeps the rest.

usage: lining_figures.py SOURCE.otf OUT.otf FAMILY [--small-caps]
"""
import sys

from fontTools.ttLib import TTFont


def feature_map(font, tag):
    """The glyph substitutions of every lookup of a feature (single substitutions only)."""
    mapping = {}
    if "GSUB" not in font:
        return mapping
    gsub = font["GSUB"].table
    for record in gsub.FeatureList.FeatureRecord:
        if record.FeatureTag != tag:
            continue
        for index in record.Feature.LookupListIndex:
            lookup = gsub.LookupList.Lookup[index]
            for sub in lookup.SubTable:
                if lookup.LookupType == 7:  # extension: the real subtable sits inside
                    sub = sub.ExtSubTable
                mapping.update(getattr(sub, "mapping", None) or {})
    return mapping


def rename(font, family):
    """Gives the font its own family name in every name record that carries one."""
    style = "Regular"
    for rec in font["name"].names:
        if rec.nameID == 2:
            style = rec.toUnicode()
            break
    names = {
        1: family,
        3: f"{family} {style}",
        4: f"{family} {style}",
        6: f"{family}-{style}".replace(" ", ""),
        16: family,
        17: style,
    }
    for rec in font["name"].names:
        if rec.nameID in names:
            rec.string = names[rec.nameID]
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [names[6]]
        top = cff.topDictIndex[0]
        top.FamilyName = family
        top.FullName = names[4]


def remap(font, mapping):
    """Points every character whose glyph the mapping replaces at the replacement; returns how
    many characters changed."""
    changed = 0
    for table in font["cmap"].tables:
        for code, glyph in list(table.cmap.items()):
            if glyph in mapping:
                table.cmap[code] = mapping[glyph]
                changed += 1
    return changed


def main(argv):
    args = argv[1:]
    small_caps = "--small-caps" in args
    args = [a for a in args if a != "--small-caps"]
    if len(args) != 3:
        sys.stderr.write(__doc__)
        return 2
    source, out, family = args
    font = TTFont(source)
    figures = feature_map(font, "lnum")
    if not figures:
        sys.stderr.write(f"lining_figures: {source} has no lining figures (no lnum feature)\n")
        return 1
    changed = remap(font, figures)
    report = f"{changed} characters set in lining figures"
    if small_caps:
        # Only the small letters: the feature also reaches a few signs (the multiplication
        # sign), which stay as they are.
        small = {name for code, name in font.getBestCmap().items() if chr(code).islower()}
        letters = {g: sc for g, sc in feature_map(font, "smcp").items() if g in small}
        if not letters:
            sys.stderr.write(f"lining_figures: {source} has no small capitals (no smcp feature)\n")
            return 1
        report += f", {remap(font, letters)} in small capitals"
    rename(font, family)
    font.save(out)
    print(f"lining_figures: {out}: {report}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
