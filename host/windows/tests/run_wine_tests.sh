#!/usr/bin/env bash
# Runs the Windows host's tests (host_wine_tests.exe) under Wine in a virtual display of its own.
#   run_wine_tests.sh <folder of the cross build>
# The Wine prefix lives in that folder and is made once (wineboot); every wait has a limit. Where Wine
# or the display cannot start, the tests fail with a message saying so: they never pass unrun.
set -euo pipefail
build=${1:?usage: run_wine_tests.sh <folder of the cross build>}
tests=$build/wine-tests

fail() {
  echo "Windows host tests: $*" >&2
  exit 1
}

command -v wine >/dev/null || fail "Wine is not installed (scripts/setup installs wine and wine64)."
command -v xvfb-run >/dev/null || fail "Xvfb is not installed (scripts/setup installs xvfb)."
[ -f "$tests/host_wine_tests.exe" ] && [ -f "$tests/Orvantis.exe" ] ||
  fail "$tests holds no cross-built Orvantis.exe and host_wine_tests.exe: build first (scripts/build)."

export WINEPREFIX=$build/wine-prefix
export WINEDEBUG=-all
# No Mono or Gecko install prompts; the tests' dwmapi.dll instead of Wine's own.
export WINEDLLOVERRIDES="mscoree,mshtml=;dwmapi=n,b"

if [ -z "${ORVANTIS_WINE_INSIDE:-}" ]; then
  # A display of our own: the user's desktop (or none at all, in CI) is left alone.
  export ORVANTIS_WINE_INSIDE=1
  unset DISPLAY WAYLAND_DISPLAY
  status=0
  timeout -k 10 600 xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$build" || status=$?
  # After a time-out too, the prefix's server ends with the tests.
  timeout 30 wineserver -k 2>/dev/null || true
  case $status in
    0) ;;
    124 | 137) fail "timed out after 600 s (Wine or the virtual display hung)." ;;
    *) exit $status ;;
  esac
  exit 0
fi

display=${DISPLAY:-}
socket=/tmp/.X11-unix/X${display#:}
for _ in $(seq 50); do
  [ -n "$display" ] && [ -S "$socket" ] && break
  sleep 0.2
done
[ -n "$display" ] && [ -S "$socket" ] || fail "the virtual display (Xvfb) did not start: no $socket."
# Wine's processes end before their display does.
trap 'timeout 30 wineserver -k 2>/dev/null || true' EXIT

wine_reg() {
  timeout 60 wine reg "$@" >/dev/null 2>&1
}

if [ ! -f "$WINEPREFIX/.orvantis-ready" ]; then
  echo "Making the Wine prefix $WINEPREFIX (once)"
  rm -rf "$WINEPREFIX"
  if ! timeout 180 wineboot --init >"$build/wineboot.log" 2>&1 || ! timeout 60 wineserver -w; then
    cat "$build/wineboot.log" >&2
    fail "Wine could not start (wineboot failed or took more than 180 s): is the display usable?"
  fi
  touch "$WINEPREFIX/.orvantis-ready"
fi

key='HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize'
wine_reg delete "$key" /v AppsUseLightTheme /f || true
cd "$tests"
driver() {
  local status=0
  timeout 180 wine host_wine_tests.exe "$@" || status=$?
  case $status in
    0) ;;
    124) fail "host_wine_tests.exe $* took more than 180 s." ;;
    *) fail "host_wine_tests.exe $* failed (exit code $status; Wine's own errors show with WINEDEBUG unset)." ;;
  esac
}
driver
wine_reg add "$key" /v AppsUseLightTheme /t REG_DWORD /d 0 /f || fail "wine reg add failed."
driver dark
wine_reg add "$key" /v AppsUseLightTheme /t REG_DWORD /d 1 /f || fail "wine reg add failed."
driver light
