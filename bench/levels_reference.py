#!/usr/bin/env python3
"""The level-building step written plainly, in one thread: the yardstick for velmora-levels build.

Reads the output of `bible -f 'Gen1:1-Rev22:21'`, groups each chapter's verses into levels (a
verse with fewer than 4 hidden words takes the next verse of its chapter with it) and runs the
two-verse processing on every level, as the game's level records hold it: the verse lines
prepared (reference dropped, tokens with a hyphen dropped, punctuation and angle brackets
replaced by two spaces, lower case), split at single spaces, the words sorted into short (0-1
characters), regular (2-7) and long (8 or more) lists with each word once, and the letter pool of
the regular words. Prints the number of levels and verses.

    bench/levels_reference.py KJV_TEXT [--dump FILE]   (--dump writes the hidden words per level)
"""
import sys
import unicodedata

MIN_WORDS_ALONE = 4


def drop_reference(text):
    for _ in range(2):
        space = text.find(" ")
        if space >= 0:
            text = text[space + 1:]
    return text


def prepare_for_two(text):
    kept = [t for t in drop_reference(text).split(" ") if "-" not in t]
    out = []
    for c in " ".join(kept):
        if unicodedata.category(c).startswith("P") or c in "<>":
            out.append("  ")
        else:
            out.append(c)
    return "".join(out).lower()


def process_by_two(first, second):
    text = prepare_for_two(first)
    if second:
        text += " " + prepare_for_two(second)
    words = text.split(" ")
    regular, long_words, short_words = [], [], []
    counts = {}  # insertion-ordered: character -> largest count in one word
    for token in words:
        if len(token) <= 1:
            if token not in short_words:
                short_words.append(token)
        elif len(token) >= 8:
            if token not in long_words:
                long_words.append(token)
        elif token not in regular:
            regular.append(token)
            word_counts = {}
            for c in token:
                word_counts[c] = word_counts.get(c, 0) + 1
            for c, n in word_counts.items():
                if counts.get(c, 0) < n:
                    counts[c] = n
    pool = "".join(c * n for c, n in counts.items())
    return {
        "words": words,
        "allLettersString": pool,
        "regularWordsString": "|".join(regular),
        "longWordsString": "|".join(long_words),
        "shortWordsString": "|".join(short_words),
    }


def read_verses(path):
    verses = []  # (book, chapter, verse, line)
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\r\n")
            if not line.strip():
                continue
            colon = line.index(":")
            space = line.index(" ")
            start = colon
            while start > 1 and line[start - 1].isdigit():
                start -= 1
            book = line[:start]
            chapter = int(line[start:colon])
            verse = int(line[colon + 1:space])
            verses.append((book, chapter, verse, "%s %d:%d %s" % (book, chapter, verse,
                                                                  line[space + 1:])))
    return verses


def build(verses):
    levels = []
    i = 0
    while i < len(verses):
        book, chapter, number, line = verses[i]
        level = {"firstVerseID": number - 1, "firstVerse": line, "secondVerseID": 0,
                 "secondVerse": ""}
        level.update(process_by_two(line, ""))
        i += 1
        same_chapter = i < len(verses) and verses[i][0] == book and verses[i][1] == chapter
        hidden = [w for w in level["regularWordsString"].split("|") if w]
        if same_chapter and len(hidden) < MIN_WORDS_ALONE:
            level["secondVerseID"] = verses[i][2] - 1
            level["secondVerse"] = verses[i][3]
            level.update(process_by_two(line, verses[i][3]))
            i += 1
        levels.append(level)
    return levels


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    verses = read_verses(argv[1])
    levels = build(verses)
    print("levels: %d, verses: %d" % (len(levels), len(verses)))
    if len(argv) == 4 and argv[2] == "--dump":
        with open(argv[3], "w", encoding="utf-8") as out:
            for level in levels:
                out.write(level["regularWordsString"] + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
