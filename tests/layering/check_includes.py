#!/usr/bin/python3
"""Checks that every #include "..." of the program's code runs down the folders' order.

    check_includes.py ROOT RULE...      check the tree at ROOT
    check_includes.py --self-test RULE... check that a tree breaking RULE... fails

Each RULE is "FOLDER: FOLDER FOLDER ...", a folder of the program and the folders
its files may include besides their own (ui/CMakeLists.txt states them). A folder
not named in a rule is a fault, so a new folder gets its place in the order.
Exits 1 and names every include against the order; 0 when there is none.
"""
import pathlib
import re
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def parse_rules(rules):
    allowed = {}
    for rule in rules:
        folder, _, below = rule.partition(':')
        allowed[folder.strip()] = set(below.split())
    return allowed


def faults(root, allowed):
    root = pathlib.Path(root)
    found, checked = [], 0
    for folder in sorted(allowed):
        for source in sorted((root / folder).glob('*')):
            if source.suffix not in ('.h', '.cpp', '.inc'):
                continue
            for included in INCLUDE.findall(source.read_text(encoding='utf-8')):
                checked += 1
                # A bare name is the file's own folder's.
                target = str(pathlib.PurePosixPath(included).parent) if '/' in included else folder
                where = f'{source.relative_to(root)}: #include "{included}"'
                if target == folder:
                    continue
                if target not in allowed:
                    found.append(f'{where}: {target}/ has no place in the order')
                elif target not in allowed[folder]:
                    found.append(f'{where}: {folder}/ may not include {target}/')
    for folder in allowed:
        for below in allowed[folder]:
            if below not in allowed:
                found.append(f'the rule of {folder}/ names {below}/, which has no rule of its own')
        if not (root / folder).is_dir():
            found.append(f'{folder}/ is in the order but not in the tree')
    # Subfolders that no rule names would go unchecked.
    for top in {pathlib.PurePosixPath(f).parts[0] for f in allowed}:
        for sub in (root / top).rglob('*'):
            if sub.is_dir() and any(p.suffix in ('.h', '.cpp') for p in sub.iterdir()):
                name = sub.relative_to(root).as_posix()
                if name not in allowed:
                    found.append(f'{name}/ holds code but has no place in the order')
    if checked == 0:
        found.append('no include found: the order checks nothing')
    return found


def self_test(allowed):
    """A tree that keeps the rules but for one upward, one sideways and one unplaced
    include must fail on exactly those three."""
    folders = sorted(allowed)
    lowest = min(folders, key=lambda f: len(allowed[f]))
    highest = max(folders, key=lambda f: len(allowed[f]))
    siblings = [(a, b) for a in folders for b in folders
                if a != b and b not in allowed[a] and a not in allowed[b]]
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        for folder in folders:
            (root / folder).mkdir(parents=True, exist_ok=True)
            lines = [f'#include "{below}/x.h"' for below in sorted(allowed[folder])]
            (root / folder / 'x.h').write_text('\n'.join(lines + ['#include "y.h"', '']))
        if faults(root, allowed):
            print('FAIL: a tree that keeps the order was faulted:', *faults(root, allowed), sep='\n  ')
            return 1
        bad = [f'#include "{highest}/x.h"']
        if siblings:
            bad.append(f'#include "{siblings[0][1]}/x.h"')
        (root / lowest / 'bad.cpp').write_text('\n'.join(bad) + '\n')
        if siblings:
            (root / siblings[0][0] / 'bad.cpp').write_text(f'#include "{siblings[0][1]}/x.h"\n')
        (root / highest / 'stray').mkdir()
        (root / highest / 'stray' / 'z.h').write_text('#include "z.h"\n')
        found = faults(root, allowed)
        wanted = [f'{lowest}/ may not include {highest}/', f'{highest}/stray/ holds code']
        if siblings:
            wanted.append(f'{siblings[0][0]}/ may not include {siblings[0][1]}/')
        missing = [w for w in wanted if not any(w in f for f in found)]
        if missing:
            print('FAIL: the check let these through:', *missing, sep='\n  ')
            return 1
    print('ok: upward, sideways and unplaced includes are caught')
    return 0


def main(argv):
    if len(argv) > 1 and argv[1] == '--self-test':
        return self_test(parse_rules(argv[2:]))
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    found = faults(argv[1], parse_rules(argv[2:]))
    for fault in found:
        print('FAIL:', fault)
    if not found:
        print('ok: every include runs down the order')
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
