#!/usr/bin/env bash
# Installs what is missing, builds the Release program and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)" --target zephcalc
exec ./build/bin/zephcalc "$@"
