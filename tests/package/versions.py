#!/usr/bin/python3
"""The version is written in four places that must agree: the CMake project, the
newest release of the AppStream entry, the newest entry of NEWS (with the AppStream
release's date) and the newest entry of debian/changelog (the Debian package of that
release: upstream version, a hyphen, the Debian revision).

    versions.py SOURCE_DIR CMAKE_PROJECT_VERSION
"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ET


def main():
    source, cmake = pathlib.Path(sys.argv[1]), sys.argv[2]
    failures = []

    metainfo = source / 'data' / 'org.marvolt.MarvoltWizard.metainfo.xml'
    releases = ET.parse(metainfo).getroot().findall('./releases/release')
    if not releases:
        failures.append(f'{metainfo.name} has no release')
    elif releases[0].get('version') != cmake:
        failures.append(f'{metainfo.name}: the newest release is {releases[0].get("version")}, '
                        f'the CMake project {cmake}')

    # NEWS heads each release with a line "VERSION (YYYY-MM-DD)", the newest first.
    news = source / 'NEWS'
    heading = re.search(r'^(\S+) \((\d{4}-\d{2}-\d{2})\)$',
                        news.read_text(encoding='utf-8'), re.MULTILINE)
    if not heading:
        failures.append('NEWS has no entry "VERSION (YYYY-MM-DD)"')
    else:
        if heading.group(1) != cmake:
            failures.append(f'NEWS: the newest entry is {heading.group(1)}, the CMake project {cmake}')
        if releases and heading.group(2) != releases[0].get('date'):
            failures.append(f'NEWS dates {heading.group(1)} {heading.group(2)}, '
                            f'{metainfo.name} {releases[0].get("date")}')

    changelog = source / 'debian' / 'changelog'
    first = changelog.read_text(encoding='utf-8').splitlines()[0]
    entry = re.match(r'^marvolt-wizard \(([^()\s]+)\) ', first)
    if not entry:
        failures.append(f'debian/changelog does not begin with a marvolt-wizard entry: {first}')
    else:
        version = entry.group(1)
        upstream, hyphen, revision = version.split(':', 1)[-1].rpartition('-')
        if not hyphen or not revision:
            failures.append(f'debian/changelog: {version} has no Debian revision')
        elif upstream != cmake:
            failures.append(f'debian/changelog: the package is of {upstream}, the CMake project {cmake}')

    for failure in failures:
        print(f'FAIL: {failure}')
    if not failures:
        print(f'version {cmake} everywhere')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
