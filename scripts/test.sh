#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   1. build/      Release build of the whole program, all unit, widget and end-to-end tests;
#   2. build-asan/ the Qt-free libraries and their unit tests under address and UB sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZC_PURE_ONLY=ON -DZC_SANITIZE=ON
cmake --build build-asan -j "$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure -j "$jobs")
