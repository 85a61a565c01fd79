#!/usr/bin/env python3
"""Prints CHANGELOG.md in the form of a Debian changelog (the package's changelog.gz).

Each "## VERSION - YYYY-MM-DD" section becomes one entry; its paragraphs and "- " items
become the entry's "*" items, wrapped at 78 columns.
Usage: changelog.py CHANGELOG.md "NAME <EMAIL>"
"""
import datetime
import re
import sys
import textwrap


def entries(text):
    """(version, date, [item text]) per section, newest first as the file has them."""
    found = []
    for block in re.split(r"^## ", text, flags=re.M)[1:]:
        head, _, body = block.partition("\n")
        m = re.match(r"(\S+)\s+-\s+(\d{4}-\d{2}-\d{2})", head)
        if not m:
            continue
        items, current = [], []
        for line in body.splitlines():
            stripped = line.strip()
            if stripped.startswith("- ") or not stripped:
                if current:
                    items.append(" ".join(current))
                current = [stripped[2:]] if stripped.startswith("- ") else []
            else:
                current.append(stripped)
        if current:
            items.append(" ".join(current))
        found.append((m.group(1), m.group(2), items))
    return found


def main():
    text = open(sys.argv[1], encoding="utf-8").read()
    maintainer = sys.argv[2]
    out = []
    for version, date, items in entries(text):
        day = datetime.datetime.strptime(date, "%Y-%m-%d").replace(tzinfo=datetime.timezone.utc)
        out.append(f"velmora ({version}) unstable; urgency=medium\n")
        for item in items:
            item = item.replace("`", "")
            out.append(textwrap.fill(item, 78, initial_indent="  * ", subsequent_indent="    "))
        out.append(f"\n -- {maintainer}  {day.strftime('%a, %d %b %Y %H:%M:%S +0000')}\n")
    if not out:
        sys.exit("changelog.py: no '## VERSION - DATE' section in " + sys.argv[1])
    sys.stdout.write("\n".join(out))


if __name__ == "__main__":
    main()
