#!/usr/bin/env bash
# Draws the payoff-at-expiry picture of every strategy kind (and the names the trade screens fall back
# to) into app/assets/strategies/<ID>.png, and the options tab's picture (a payoff under a magnifying
# glass) into app/assets/icons/options_trades_finder.png, in the app's colours: profit green above the zero line, loss
# red below it. Needs ImageMagick; run by hand after changing a shape.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/app/assets/strategies"
mkdir -p "$out"

green="#4ADE80"
red="#FF6B6B"
axis="#A6A6B5"
size=200
pad=18

# A payoff is a list of "x,y" points: x from 0 (low price) to 1 (high price), y from -1.5 (loss) to 1.5
# (profit). awk splits it where it crosses zero and prints ImageMagick drawing steps: the filled areas
# above and below the line, then the line itself.
draw() { # name points...
  local name=$1
  shift
  local steps
  mapfile -t steps < <(awk -v size="$size" -v pad="$pad" -v green="$green" -v red="$red" -v pts="$*" 'BEGIN {
    n = split(pts, raw, " ")
    for (i = 1; i <= n; i++) { split(raw[i], p, ","); x[i] = p[1]; y[i] = p[2] }
    span = size - 2 * pad
    zero = size / 2
    # Points with the crossings of the zero line added.
    m = 0
    for (i = 1; i <= n; i++) {
      if (i > 1 && y[i - 1] * y[i] < 0) {
        t = y[i - 1] / (y[i - 1] - y[i])
        m++; X[m] = x[i - 1] + t * (x[i] - x[i - 1]); Y[m] = 0
      }
      m++; X[m] = x[i]; Y[m] = y[i]
    }
    for (i = 1; i <= m; i++) { PX[i] = pad + X[i] * span; PY[i] = zero - Y[i] * span / 3 }
    # One polygon per run of points on one side of zero, closed along the zero line.
    start = 1
    for (i = 2; i <= m; i++) {
      if (Y[i] == 0 || i == m) {
        sign = 0
        for (j = start; j <= i; j++) if (Y[j] != 0) { sign = Y[j] > 0 ? 1 : -1; break }
        if (sign != 0) {
          poly = sprintf("%.1f,%.1f", PX[start], zero)
          for (j = start; j <= i; j++) poly = poly sprintf(" %.1f,%.1f", PX[j], PY[j])
          poly = poly sprintf(" %.1f,%.1f", PX[i], zero)
          printf "-stroke\nnone\n-fill\n%s40\n-draw\npolygon %s\n", (sign > 0 ? green : red), poly
        }
        start = i
      }
    }
    for (i = 2; i <= m; i++) {
      mid = (Y[i - 1] + Y[i]) / 2
      printf "-fill\nnone\n-stroke\n%s\n-strokewidth\n7\n-draw\nline %.1f,%.1f %.1f,%.1f\n", (mid >= 0 ? green : red), PX[i - 1], PY[i - 1], PX[i], PY[i]
    }
  }')
  convert -size "${size}x${size}" xc:none \
    -fill none -stroke "$axis" -strokewidth 3 -draw "line $pad,$((size / 2)) $((size - pad)),$((size / 2))" \
    -draw "line $pad,$pad $pad,$((size - pad))" \
    "${steps[@]}" "$out/$name.png"
}

long_call="0,-1 0.5,-1 1,1.5"
short_call="0,1 0.5,1 1,-1.5"
long_put="0,1.5 0.5,-1 1,-1"
short_put="0,-1.5 0.5,1 1,1"
bull_put="0,-1 0.35,-1 0.6,0.8 1,0.8"
bear_call="0,0.8 0.4,0.8 0.65,-1 1,-1"
bear_put="0,1 0.35,1 0.6,-0.8 1,-0.8"
bull_call="0,-0.8 0.4,-0.8 0.65,1 1,1"
short_condor="0,-1 0.2,-1 0.38,0.7 0.62,0.7 0.8,-1 1,-1"
long_condor="0,1 0.2,1 0.38,-0.7 0.62,-0.7 0.8,1 1,1"
short_fly="0,-1 0.25,-1 0.5,1 0.75,-1 1,-1"
long_fly="0,1 0.25,1 0.5,-1 0.75,1 1,1"
long_strangle="0,1.5 0.35,-0.8 0.65,-0.8 1,1.5"
short_strangle="0,-1.5 0.35,0.8 0.65,0.8 1,-1.5"
long_straddle="0,1.5 0.5,-1 1,1.5"
short_straddle="0,-1.5 0.5,1 1,-1.5"

draw LONG_CALL $long_call
draw SHORT_CALL $short_call
draw LONG_PUT $long_put
draw SHORT_PUT $short_put
draw COVERED_CALL 0,-1.5 0.55,1 1,1
draw COVERED_PUT 0,1 0.45,1 1,-1.5
draw CREDIT_PUT_SPREAD $bull_put
draw CREDIT_CALL_SPREAD $bear_call
draw DEBIT_PUT_SPREAD $bear_put
draw DEBIT_CALL_SPREAD $bull_call
draw SHORT_IRON_CONDOR $short_condor
draw LONG_IRON_CONDOR $long_condor
draw SHORT_BUTTERFLY $short_fly
draw LONG_BUTTERFLY $long_fly
draw LONG_STRANGLE $long_strangle
draw SHORT_STRANGLE $short_strangle
draw LONG_STRADDLE $long_straddle
draw SHORT_STRADDLE $short_straddle
draw STOCK_TRADE_LONG 0,-1.5 1,1.5
draw STOCK_TRADE_SHORT 0,1.5 1,-1.5
# The names picked from a trade's description when it has no kind id.
draw BULL_CALL_SPREAD $bull_call
draw BEAR_CALL_SPREAD $bear_call
draw BULL_PUT_SPREAD $bull_put
draw BEAR_PUT_SPREAD $bear_put
draw IRON_CONDOR $short_condor
draw IRON_BUTTERFLY $short_fly
draw STRADDLE $long_straddle
draw STRANGLE $long_strangle
draw default 0,-0.6 0.3,0.6 0.6,-0.3 1,0.9

# The options tab's picture: a credit spread's payoff, searched with a magnifying glass.
icons="$root/app/assets/icons"
mkdir -p "$icons"
out="$icons" draw options_trades_finder $bull_put
convert "$icons/options_trades_finder.png" -fill "${axis}30" -stroke "$axis" -strokewidth 9 \
  -draw "circle 122,86 122,136" -strokewidth 16 -draw "line 158,122 188,152" \
  "$icons/options_trades_finder.png"
