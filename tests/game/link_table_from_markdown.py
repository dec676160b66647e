#!/usr/bin/env python3
"""Writes the board's link table as C++ test data.

Reads a markdown file, takes the table whose header starts with "| From |" and
prints a C++ header with one row of nine strings per from-spot (an empty string
where a move does not exist)."""
import sys

def rows(path):
    lines = open(path, encoding="utf-8").read().splitlines()
    start = next(i for i, l in enumerate(lines) if l.startswith("| From |"))
    header = [c.strip() for c in lines[start].strip("|").split("|")]
    out = []
    for l in lines[start + 2:]:
        if not l.startswith("|"):
            break
        cells = [c.strip() for c in l.strip().strip("|").split("|")]
        assert len(cells) == len(header), l
        out.append(["" if c in ("–", "-") else c for c in cells])
    return header, out

header, table = rows(sys.argv[1])
assert header == ["From", "NW", "N", "NE", "W", "E", "SW", "S", "SE"], header
print("#pragma once")
print("// The board's link table, one row per spot a ball can move from, in board order:")
print("// the spot a move in each direction enters, or \"\" where there is none.")
print("// Written by link_table_from_markdown.py from the rules' link table; do not edit by hand.")
print("#include <array>")
print("#include <string_view>")
print()
print("namespace marvolt::test {")
print()
print("struct LinkRow {")
print("    std::string_view from;")
print("    std::array<std::string_view, 8> to;  // NW, N, NE, W, E, SW, S, SE")
print("};")
print()
print(f"constexpr std::array<LinkRow, {len(table)}> kLinkTable = {{{{")
for r in table:
    to = ", ".join(f'"{c}"' for c in r[1:])
    print(f'    {{"{r[0]}", {{{to}}}}},')
print("}};")
print()
print("} // namespace marvolt::test")
