#!/usr/bin/env bash
# Builds the Debian package of the committed state twice, each time in a clean clone at a place
# of its own, and compares the packages byte for byte; diffoscope shows any difference.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in first second; do
  git clone --quiet . "$work/$run/zephcalc"
  echo "reproducible: building the $run package"
  if ! (cd "$work/$run/zephcalc" &&
        DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc -b >../build.log 2>&1); then
    tail -n 50 "$work/$run/build.log"
    exit 1
  fi
done

status=0
for package in "$work"/first/*.deb; do
  name=$(basename "$package")
  sha256sum "$package" "$work/second/$name" | sed "s|$work/||"
  if ! cmp -s "$package" "$work/second/$name"; then
    echo "reproducible: $name differs" >&2
    diffoscope "$package" "$work/second/$name" || true
    status=1
  fi
done
exit $status
