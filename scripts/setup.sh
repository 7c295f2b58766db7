#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running ZephCalc need.
# Only missing packages are installed; nothing happens when everything is present.
set -euo pipefail

packages=(
  # build
  cmake ninja-build ccache g++ clang libclang-rt-14-dev pkg-config
  qt6-base-dev libgl-dev libxcb1-dev libxcb-xkb-dev
  # Qt's private headers: with Qt before 6.5, a screen reader started after the program is
  # let in through the private parts of Qt's accessibility bridge
  qt6-base-private-dev
  # the Debian package (dpkg-buildpackage with debhelper), the checks it passes, and the
  # comparison of two builds
  dpkg-dev debhelper fakeroot file desktop-file-utils appstream lintian man-db diffoscope-minimal
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # the Qt-free libraries built for Windows (GoogleTest from its sources) and run under wine
  g++-mingw-w64-x86-64-posix googletest wine64
  # the stress run of the tests (scripts/stress-tests.sh) keeps every core busy with it
  stress-ng
  # end-to-end tests: a real X server, a window manager, input and clipboard tools
  xvfb xauth openbox xdotool xclip x11-utils x11-xkb-utils x11-apps poppler-utils python3
  # a session manager that logs the program out (xsm), and the ICE authority tool it runs;
  # xrandr (in x11-xserver-utils) also splits the screen into monitors
  x11-session-utils x11-xserver-utils
  # the X libraries the tests read the pointer's cursor with (XFixes)
  libx11-6 libxfixes3
  # the start timer of the benchmarks listens to the X server through Xlib
  libx11-dev
  # the accessibility bus inside a private D-Bus session, and the Atspi library the
  # accessibility tests read the program's accessible tree with
  at-spi2-core dbus-daemon gir1.2-atspi-2.0 python3-gi
  # a Wayland session: the weston compositor with XWayland, and Qt's Wayland platform
  weston xwayland qt6-wayland
  # fonts the windows ask for (Arial, Courier New, Tahoma, Marlett)
  fonts-liberation2 fonts-wine fonts-dejavu-core
  # German texts of Qt's own dialogs (file, print, colour, input), of the C library's error
  # messages, and a German locale that lets the program use them
  qt6-translations-l10n libc-l10n locales
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

german_locale() {
  # The C library gives its German error messages only through a German locale.
  if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    echo "setup: generating the locale de_DE.UTF-8"
    localedef -i de_DE -f UTF-8 de_DE.UTF-8
  fi
}

if [ ${#missing[@]} -eq 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    german_locale
  fi
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "setup: these Debian packages are missing: ${missing[*]}" >&2
  echo "setup: run this script as root (or: sudo apt-get install ${missing[*]})" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
german_locale
