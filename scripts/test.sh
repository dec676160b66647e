#!/usr/bin/env bash
# Sets everything up and runs every test: the rules, the windows (offscreen), the
# real program under Xvfb, the desktop files; then all of them again, built with
# AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails the run;
# the coach's engine (hint/, standard C++ with threads of its own) and its tests, and
# the bench tools' background review, built with ThreadSanitizer, where any report
# fails the run too; then the Debian package of the committed tree (built, checked,
# never installed).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/build.sh
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DMARVOLT_RULES_ONLY=OFF -DMARVOLT_SANITIZE=ON >/dev/null
cmake --build build-sanitize
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DMARVOLT_RULES_ONLY=ON -DMARVOLT_THREAD_SANITIZER=ON >/dev/null
cmake --build build-tsan --target hint_tests bench_tests
ctest --test-dir build-tsan --output-on-failure -j "$jobs" -L "hint|bench"

tests/package/check_package.sh
