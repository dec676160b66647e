#!/usr/bin/env bash
# Builds the Debian package of the committed tree (HEAD; uncommitted changes are left
# out) in a scratch folder, after installing what that needs, and leaves the upload in
# OUT_DIR (dist/ unless given): marvolt-wizard_VERSION_ARCH.deb, whose path it prints
# last, beside the source package, .changes and .buildinfo.
#
# Usage: [DEB_BUILD_OPTIONS=...] scripts/package.sh [OUT_DIR]
# DEB_BUILD_OPTIONS passes through: nocheck builds without the tests (and without
# their build dependencies), parallel=N sets the jobs (all cores unless given).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-dist}
mkdir -p "$out"
out=$(cd "$out" && pwd)

scripts/setup.sh

if ! git diff --quiet HEAD -- 2>/dev/null; then
  echo "package.sh: uncommitted changes are not in the package; it is built from HEAD" >&2
fi

source=$(dpkg-parsechangelog -l debian/changelog -S Source)
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
upstream=${version%-*}
arch=$(dpkg-architecture -q DEB_HOST_ARCH)

scratch=$(mktemp -d "${TMPDIR:-/tmp}/marvolt-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# The upstream tarball is the committed tree without debian/, which the build adds.
git archive --format=tar --prefix="$source-$upstream/" HEAD -- . ':(exclude)debian' |
  xz -T0 -c >"$scratch/${source}_$upstream.orig.tar.xz"
git archive --format=tar --prefix="$source-$upstream/" HEAD | tar -x -C "$scratch"

options=(--no-sign)
case " ${DEB_BUILD_OPTIONS:-} " in
  *" parallel="*) ;;
  *) options+=("-J$(nproc)") ;;
esac
case " ${DEB_BUILD_OPTIONS:-} " in
  # The test-only build dependencies are marked <!nocheck>.
  *" nocheck "*) options+=(-Pnocheck) ;;
esac

(cd "$scratch/$source-$upstream" && dpkg-buildpackage "${options[@]}")

changes=$scratch/${source}_${version}_$arch.changes
# Every file the .changes names, and the .changes itself.
files=$(awk '/^Files:/ { in_files = 1; next } /^[^ ]/ { in_files = 0 } in_files { print $5 }' "$changes")
for f in $files; do
  cp "$scratch/$f" "$out/"
done
cp "$changes" "$out/"
deb=$out/${source}_${version}_$arch.deb
[ -f "$deb" ] || { echo "package.sh: the build made no $deb" >&2; exit 1; }
echo "$deb"
