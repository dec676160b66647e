#!/usr/bin/env bash
# Runs the package's autopkgtest (debian/tests) as Debian's CI would, against the
# package installed by apt, without installing anything into this machine: in a
# throwaway root of this machine's Debian release, made by mmdebstrap from the same
# apt sources, with autopkgtest's null runner inside it. The root is gone afterwards.
#
# Usage: tests/package/autopkgtest.sh CHANGES [LOG]
# CHANGES names the built package and its source package (scripts/package.sh leaves
# them beside it); autopkgtest's and mmdebstrap's output goes to LOG (stdout unless
# given). Exits 0 when every test passes.
set -euo pipefail

changes=$(realpath "$1")
log=${2:-/dev/stdout}
[ -f "$changes" ] || { echo "autopkgtest.sh: no $1" >&2; exit 1; }

# The release and the apt sources this machine takes its Debian packages from.
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
sources=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' |
          awk -v suite="$suite" '$2 == suite || index($2, suite "-") == 1 { print "deb " $1 " " $2 " " $3 }' |
          sort -u)
[ -n "$sources" ] || { echo "autopkgtest.sh: apt has no sources for $suite (run apt-get update)" >&2; exit 1; }

# As root the root is a chroot; as another user, in a user namespace of its own.
inside=/tmp
mmdebstrap --variant=apt --include=autopkgtest,dpkg-dev \
  --customize-hook="copy-in $(dirname "$changes") $inside" \
  --customize-hook="chroot \"\$1\" autopkgtest $inside/$(basename "$(dirname "$changes")")/$(basename "$changes") -- null" \
  "$suite" /dev/null - <<<"$sources" >"$log" 2>&1
