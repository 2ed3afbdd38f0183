#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Vandrel developers
# SPDX-License-Identifier: MIT

"""Reads a key of a Wine prefix's registry from the file the Wine server saved it to.

    wine_registry.py PREFIX/user.reg|PREFIX/system.reg KEY

Prints the key and each key below it as "[KEY\\sub]" followed by its values, one
"name"="value" a line as `reg export` writes them, in UTF-8. A key that is not there prints
nothing. The files are whole only once the Wine server has ended (`wineserver -w`), which saves
them on its way out; a file that is missing or not a Wine registry fails, so that a read that
went wrong is never taken for an absent key.
"""

import re
import sys

HEADER = "WINE REGISTRY Version 2"
SECTION = re.compile(r"^\[(.*)\](?: \d+)?$")
# Wine writes characters beyond ASCII as \x and their hexadecimal code, four digits where a hex
# digit follows, and characters below space as C or octal escapes; a backslash or quote that is
# part of the text as \\ and \", which stay as reg export writes them too.
ESCAPE = re.compile(r"\\(x[0-9a-fA-F]{1,4}|[0-7]{1,3}|.)")
C_ESCAPES = {"a": "\a", "b": "\b", "t": "\t", "n": "\n", "v": "\v", "f": "\f", "r": "\r", "e": "\x1b"}


def unescaped(text):
    def one(match):
        code = match.group(1)
        if code[0] == "x" and len(code) > 1:
            return chr(int(code[1:], 16))
        if code[0] in "01234567":
            return chr(int(code, 8))
        if code in C_ESCAPES:
            return C_ESCAPES[code]
        return "\\" + code  # \\ and \" as they are

    return ESCAPE.sub(one, text)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: wine_registry.py FILE KEY")
    path, wanted = sys.argv[1], sys.argv[2].lower()
    with open(path, encoding="utf-8", newline="\n") as registry:
        lines = registry.read().split("\n")
    if not lines or lines[0] != HEADER:
        sys.exit(f"{path} is not a Wine registry file")
    inside = False
    for line in lines[1:]:
        section = SECTION.match(line)
        if section:
            # Key names are stored with each backslash doubled.
            key = section.group(1).replace("\\\\", "\\")
            inside = key.lower() == wanted or key.lower().startswith(wanted + "\\")
            if inside:
                print(f"[{key}]")
        elif inside and line.startswith('"'):
            print(unescaped(line))


if __name__ == "__main__":
    main()
