#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   1. build/       Release build of the whole program: unit, widget and end-to-end tests;
#   2. build-fuzz/  the fuzz targets (clang, libFuzzer) run over their seed corpora;
#   3. build-asan/  the Qt-free libraries and their unit tests under address and UB sanitizers;
#   4. build-mingw/ the Qt-free libraries and their unit tests built for Windows (mingw-w64)
#                   and run under wine.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

jobs=$(nproc)
failed=()

# Each stage runs whatever an earlier one gave, so that one failing test hides no other fault;
# the command fails when any stage did.
stage() {
  local name=$1
  shift
  echo "== stage: $name"
  if ! "$@"; then
    echo "== stage failed: $name"
    failed+=("$name")
  fi
}

release() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release &&
    cmake --build build -j "$jobs" &&
    (cd build && ctest --output-on-failure -j "$jobs")
}

fuzz() {
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DZC_PURE_ONLY=ON -DZC_FUZZ=ON &&
    cmake --build build-fuzz -j "$jobs" --target fuzz_settings_reader fuzz_evaluate \
      fuzz_format_number &&
    (cd build-fuzz && ctest --output-on-failure -L fuzz)
}

sanitized() {
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZC_PURE_ONLY=ON \
      -DZC_SANITIZE=ON &&
    cmake --build build-asan -j "$jobs" &&
    (cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --output-on-failure -j "$jobs")
}

windows() {
  cmake -S . -B build-mingw -G Ninja --toolchain cmake/mingw-w64.cmake \
      -DCMAKE_BUILD_TYPE=Release -DZC_PURE_ONLY=ON -DZC_BENCH=OFF &&
    cmake --build build-mingw -j "$jobs" &&
    (
      # A wine prefix of its own, kept beside the build; the first test program makes it.
      # One program at a time: two first starts at once in a new prefix can hang.
      export WINEPREFIX="$PWD/build-mingw/wine" WINEDEBUG=-all
      (cd build-mingw && ctest --output-on-failure --timeout 300)
      status=$?
      /usr/lib/wine/wineserver -k 2>/dev/null
      exit $status
    )
}

stage "release build and its tests" release
stage "fuzz targets over their corpora" fuzz
stage "sanitized Qt-free libraries" sanitized
stage "Qt-free libraries for Windows under wine" windows

if [ ${#failed[@]} -gt 0 ]; then
  echo "test.sh: failed stages: $(IFS=,; echo "${failed[*]}")" >&2
  exit 1
fi
