#!/usr/bin/python3
"""Derives a font whose default figures are the lining ones.

The packaged EB Garamond sets old-style figures unless a program asks for the OpenType feature
"lnum", which SDL_ttf cannot. This reads the feature's single substitutions and points the
character map at the lining glyphs, so "10" no longer reads "io". The derived font is renamed
(the licence, SIL OFL 1.1, asks derived fonts to carry their own name) and keeps the rest.

usage: lining_figures.py SOURCE.otf OUT.otf FAMILY
"""
import sys

from fontTools.ttLib import TTFont


def lining_map(font):
    """The glyph substitutions of every "lnum" lookup (single substitutions only)."""
    mapping = {}
    if "GSUB" not in font:
        return mapping
    gsub = font["GSUB"].table
    for record in gsub.FeatureList.FeatureRecord:
        if record.FeatureTag != "lnum":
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


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    source, out, family = argv[1:]
    font = TTFont(source)
    mapping = lining_map(font)
    if not mapping:
        sys.stderr.write(f"lining_figures: {source} has no lining figures (no lnum feature)\n")
        return 1
    changed = 0
    for table in font["cmap"].tables:
        for code, glyph in list(table.cmap.items()):
            if glyph in mapping:
                table.cmap[code] = mapping[glyph]
                changed += 1
    rename(font, family)
    font.save(out)
    print(f"lining_figures: {out}: {changed} characters set in lining figures")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
