#!/usr/bin/env bash
# The screen tour end to end (offscreen): it signs in and saves the picture of a signed-in route; a
# route that opens nothing and a screen that never settles end it with a message and a failure; its
# demo server is gone after every run.
set -uo pipefail
tour=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*"
  for f in "$work"/*/stderr "$work"/*/screen_tour.log; do
    [ -f "$f" ] && { echo "--- $f"; tail -n 40 "$f"; }
  done
  exit 1
}

# The demo server that a run started no longer answers.
server_stopped() {
  local port
  port=$(sed -n 's|^demo server: Listening on http://127.0.0.1:\([0-9]*\)/.*|\1|p' "$1/screen_tour.log")
  [ -n "$port" ] || fail "the log of $1 names no demo server"
  ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null
}

mkdir -p "$work/good" "$work/bad" "$work/restless"
"$tour" --out "$work/good" --size 800x900 /home >"$work/good/stdout" 2>"$work/good/stderr" ||
  fail "the tour of /home ended with status $?"
[ "$(cat "$work/good/stdout")" = "$work/good/home.png" ] || fail "it printed '$(cat "$work/good/stdout")'"
[ "$(head -c 4 "$work/good/home.png" | tail -c 3)" = "PNG" ] || fail "home.png is no PNG picture"
grep -q "GET http://127.0.0.1:[0-9]*/api/v2/users/profile" "$work/good/screen_tour.log" ||
  fail "the shell did not load the signed-in user"
server_stopped "$work/good" || fail "the demo server still runs after a tour"

"$tour" --out "$work/bad" --settle-limit 20 /no-such-route /home >"$work/bad/stdout" 2>"$work/bad/stderr" &&
  fail "a route that opens nothing ended the tour with success"
grep -q "^/no-such-route did not open: no routes for location: /no-such-route$" "$work/bad/stderr" ||
  fail "no clear message for the route that opens nothing"
# The other routes are still taken.
[ "$(cat "$work/bad/stdout")" = "$work/bad/home.png" ] || fail "the good route was not taken after the bad one"
server_stopped "$work/bad" || fail "the demo server still runs after a failed tour"
# A screen that cannot stay quiet for long enough within the limit never settles.
"$tour" --out "$work/restless" --settle-limit 0.3 /home >"$work/restless/stdout" 2>"$work/restless/stderr" &&
  fail "a screen that never settled ended the tour with success"
grep -q "^/home did not settle within 0.3 s: " "$work/restless/stderr" || fail "no clear message for the restless screen"
[ ! -e "$work/restless/home.png" ] || fail "the restless screen's picture was saved"
server_stopped "$work/restless" || fail "the demo server still runs after a screen that never settled"
echo "PASS"
