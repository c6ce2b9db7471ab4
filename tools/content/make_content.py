#!/usr/bin/env python3
"""Writes the traffic game's templates (assets/templates/) and levels (assets/levels/,
with the level list), and the parking mode's templates, levels and level list.

Run by hand after changing a measure, a colour or a level, and commit what it writes:
    python3 tools/content/make_content.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pack  # noqa: E402
import parking  # noqa: E402
import templates  # noqa: E402


def main():
    written = templates.write_all() + pack.write_all() + parking.write_all()
    print("wrote %d files" % len(written))


if __name__ == "__main__":
    main()
