#!/usr/bin/python3
"""The game's translations, i18n/marvolt_LANG.ts, against the texts in ui/.

    translations.py LUPDATE SOURCE_DIR            check them
    translations.py LUPDATE SOURCE_DIR --update   bring them up to date with ui/

The check fails when lupdate would change a file (a text was added, changed or
dropped in ui/ since), and for every entry that is unfinished or left over, has
an empty translation, loses or adds a %1 or %2, or does not keep exactly one
access key (&) where the English has one. A count (`tr("%n rolls", nullptr, n)`)
needs each of its language's plural forms, each with its %n. English has a file
too, for the plural forms of its counts alone: its other texts are the sources.
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def lupdate(tool, source, ts):
    subprocess.run([tool, '-silent', '-locations', 'none', '-no-obsolete',
                    '-I', str(source), str(source / 'ui'), '-ts', str(ts)], check=True)


def access_keys(text):
    return len(re.findall(r'&(?!&)', text.replace('&&', '')))


def problems(ts, language):
    found = []
    root = ET.parse(ts).getroot()
    if root.get('language') != language:
        found.append(f'language is "{root.get("language")}", not "{language}"')
    for context in root.iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            source = message.findtext('source') or ''
            translation = message.find('translation')
            where = f'{name}: "{source[:50]}"'
            kind = translation.get('type') if translation is not None else 'missing'
            counted = message.get('numerus') == 'yes'
            if language == 'en' and not counted:
                continue
            forms = [f.text or '' for f in translation.iter('numerusform')] if translation is not None else []
            text = ' '.join(forms) if counted else (translation.text or '') if translation is not None else ''
            if kind:
                found.append(f'{where} is {kind}')
                continue
            if not text.strip() or any(not f.strip() for f in forms):
                found.append(f'{where} has an empty translation')
            if counted and any('%n' not in f for f in forms):
                found.append(f'{where}: a plural form lacks its %n')
            if not counted and sorted(re.findall(r'%\d', source)) != sorted(re.findall(r'%\d', text)):
                found.append(f'{where}: the translation does not carry the same %1, %2')
            if access_keys(source) == 1 and access_keys(text) != 1:
                found.append(f'{where}: the translation needs exactly one access key (&)')
    return found


def main():
    tool, source = sys.argv[1], pathlib.Path(sys.argv[2]).resolve()
    update = '--update' in sys.argv[3:]
    files = sorted((source / 'i18n').glob('marvolt_*.ts'))
    if not files:
        print('no translations in i18n/')
        return 1
    failures = 0
    for ts in files:
        language = ts.stem.split('_', 1)[1]
        if update:
            lupdate(tool, source, ts)
            continue
        with tempfile.TemporaryDirectory() as scratch:
            fresh = pathlib.Path(scratch) / ts.name
            shutil.copy(ts, fresh)
            lupdate(tool, source, fresh)
            if fresh.read_bytes() != ts.read_bytes():
                print(f'FAIL: {ts.name} is not up to date with the texts in ui/ '
                      f'(cmake --build build --target update_translations)')
                failures += 1
            for problem in problems(fresh, language):
                print(f'FAIL: {ts.name}: {problem}')
                failures += 1
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
