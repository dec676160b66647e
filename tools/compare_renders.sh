#!/usr/bin/env bash
# Renders every window two ways and counts the pixels that differ: the main window
# after each step of render-window's scripted game (0 to the last) and the small
# windows (howto, scoring, about, closing), in English, German, French and Spanish,
# at each scale asked for. A change meant to leave the windows alone shows 0 everywhere.
#
# Usage: tools/compare_renders.sh BEFORE AFTER [OUTDIR]
#   BEFORE, AFTER: a render-window program, a build directory holding
#                  tools/render-window, or a git commit (built once, on its own, into
#                  $RENDER_CACHE, /tmp/marvolt-render-cache unless set).
#   OUTDIR:        where the images and their differences go (a new temporary folder
#                  unless given); kept for looking at.
# Settings (environment):
#   SCALES="1 2"       the QT_SCALE_FACTOR values to render at (1 unless set)
#   LANGS="en de"      the languages (en de fr es unless set)
#   JOBS=4             renders at once (4 unless set)
#   COACH=1            also the main window with the coach on and the Coach window
#                      beside it: at the start, during each ball, at a choice, at
#                      the review and in its narrow form (each waits for the analyses)
# Prints one line per image that differs, then a summary; exits 0 when every image is
# the same size and no pixel differs, 1 otherwise, 2 on a usage or build fault.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
cache=${RENDER_CACHE:-/tmp/marvolt-render-cache}
scales=${SCALES:-1}
langs=${LANGS:-en de fr es}
jobs=${JOBS:-4}
coach=${COACH:-0}

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  sed -n '2,22p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
fi

# The render-window program that ARG names, building it first for a commit.
program_for() {
  local arg=$1
  if [ -f "$arg" ] && [ -x "$arg" ]; then
    realpath "$arg"; return
  fi
  if [ -d "$arg" ]; then
    if [ -x "$arg/tools/render-window" ]; then realpath "$arg/tools/render-window"; return; fi
    echo "no tools/render-window in $arg (build it: cmake --build $arg --target render-window)" >&2
    return 2
  fi
  local sha
  if ! sha=$(git -C "$repo" rev-parse --verify --quiet "$arg^{commit}"); then
    echo "$arg is neither a program, a build directory nor a commit" >&2
    return 2
  fi
  local dir=$cache/$sha
  if [ ! -x "$dir/build/tools/render-window" ]; then
    echo "building render-window at ${sha:0:9} in $dir" >&2
    rm -rf "$dir/src"
    mkdir -p "$dir/src"
    git -C "$repo" archive "$sha" | tar -x -C "$dir/src"
    { cmake -S "$dir/src" -B "$dir/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
      nice -n 10 cmake --build "$dir/build" -j "${BUILD_JOBS:-8}" --target render-window; } \
      >"$dir/build.log" 2>&1 || { echo "build failed, see $dir/build.log" >&2; return 2; }
  fi
  echo "$dir/build/tools/render-window"
}

before=$(program_for "$1") || exit 2
after=$(program_for "$2") || exit 2
out=${3:-$(mktemp -d /tmp/compare-renders.XXXXXX)}
mkdir -p "$out"

# The main window's steps: one more than the script has steps (0 is before any roll).
steps=$(sed -n '/^const Step kScript\[\] = {/,/^};/p' "$repo/tools/render_window.cpp" |
        grep -o '{[0-9], [0-9], [^}]*}' | wc -l)
if [ "$steps" -lt 1 ]; then echo "could not count the steps of tools/render_window.cpp" >&2; exit 2; fi

# One task a line: scale language window.
tasks=$out/tasks
: >"$tasks"
for scale in $scales; do
  for lang in $langs; do
    for step in $(seq 0 "$steps"); do echo "$scale $lang $step"; done >>"$tasks"
    for small in howto scoring about closing; do echo "$scale $lang $small"; done >>"$tasks"
    if [ "$coach" = 1 ]; then
      for shown in coach,0 coach,7 coach,16,roll coach,24 coach,$steps coach,$steps,narrow; do
        echo "$scale $lang $shown"
      done >>"$tasks"
    fi
  done
done

# Renders one task both ways and writes "scale lang window differing" (or a fault).
render_pair() {
  local scale=$1 lang=$2 window=$3
  local name=x$scale-$lang-$window
  local region
  case $lang in en) region=en_GB ;; *) region=${lang}_${lang^^} ;; esac
  for side in before after; do
    local program=$before
    [ "$side" = after ] && program=$after
    if ! env -u LC_ALL -u LC_MESSAGES QT_SCALE_FACTOR="$scale" LANGUAGE="$lang" \
         LANG="$region.UTF-8" "$program" "$out/$name.$side.png" ${window//,/ } \
         >"$out/$name.$side.log" 2>&1; then
      echo "$scale $lang $window render-failed($side)"; return
    fi
  done
  local size_before size_after
  size_before=$(identify -format '%wx%h' "$out/$name.before.png")
  size_after=$(identify -format '%wx%h' "$out/$name.after.png")
  if [ "$size_before" != "$size_after" ]; then
    echo "$scale $lang $window size($size_before/$size_after)"; return
  fi
  # compare writes the count to stderr and exits 1 when the images differ.
  local count
  count=$(compare -metric AE "$out/$name.before.png" "$out/$name.after.png" \
          "$out/$name.diff.png" 2>&1 >/dev/null || true)
  echo "$scale $lang $window $count"
}
export -f render_pair
export before after out

xargs -P "$jobs" -L 1 bash -c 'render_pair "$@"' _ <"$tasks" | sort -k1,1n -k2,2 -k3,3V >"$out/results"

total=$(wc -l <"$out/results")
bad=$(awk '$4 != "0"' "$out/results")
echo "before: $before"
echo "after:  $after"
if [ -n "$bad" ]; then
  echo "scale lang window differing-pixels"
  echo "$bad"
  echo "$(echo "$bad" | wc -l) of $total images differ (images in $out)"
  exit 1
fi
echo "all $total images identical: 0 differing pixels (scales: $scales; languages: $langs; coach: $([ "$coach" = 1 ] && echo on too || echo off); images in $out)"
