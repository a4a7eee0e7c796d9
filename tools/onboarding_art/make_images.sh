#!/usr/bin/env bash
# Draws the five illustrations of the onboarding pages (phone screens in the app's colours) into
# app/assets/screenshots/. Needs ImageMagick; run by hand after changing a drawing.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/app/assets/screenshots"
mkdir -p "$out"

accent="#C15BDA"
lime="#C5EE43"
green="#4ADE80"
text="#FCFAFC"
muted="#A6A6B5"
card="#25204A"
font=DejaVu-Sans
bold=DejaVu-Sans-Bold

# Each helper adds drawing steps to `steps`; `render` draws them over the phone and writes the file.
steps=()
fill() { steps+=(-stroke none -fill "$1" -draw "$2"); }
label() { steps+=(-stroke none -font "$1" -pointsize "$2" -fill "$3" -draw "text $4,$5 '$6'"); }
title() { label "$bold" 20 "$text" 226 "$1" "$2"; }

render() {
  convert -size 720x720 radial-gradient:'#3A2A6E'-'#120D26' \
    -fill '#100C24' -stroke '#4A4280' -strokewidth 3 -draw "roundrectangle 195,40 525,680 46,46" \
    -stroke none -fill '#0B0B15' -draw "roundrectangle 205,52 515,668 38,38" \
    -fill '#2B274D' -draw "roundrectangle 320,62 400,72 5,5" \
    "${steps[@]}" -quality 86 "$out/$1"
  steps=()
}

row() { # y ticker detail value colour
  fill "$card" "roundrectangle 222,$1 498,$(($1 + 62)) 14,14"
  fill "$accent" "roundrectangle 234,$(($1 + 12)) 272,$(($1 + 50)) 10,10"
  label "$bold" 15 "$text" 284 $(($1 + 28)) "$2"
  label "$font" 12 "$muted" 284 $(($1 + 48)) "$3"
  label "$bold" 15 "$5" 432 $(($1 + 38)) "$4"
}

pill() { # x1 y x2 text colour
  fill "$5" "roundrectangle $1,$2 $3,$(($2 + 36)) 18,18"
  label "$font" 13 "$text" $(($1 + 16)) $(($2 + 23)) "$4"
}

# An open line through the points ("x,y x,y ..."), drawn segment by segment: ImageMagick closes a
# stroked path or polyline.
polyline() { # colour width points...
  local colour=$1 width=$2
  shift 2
  local previous=$1
  shift
  for point in "$@"; do
    steps+=(-fill none -stroke "$colour" -strokewidth "$width" -draw "line $previous $point")
    previous=$point
  done
}

# An arc of the circle around (cx, cy) from `from` to `to` degrees (0 = right, clockwise), as short lines.
arc() { # colour width cx cy radius from to
  # shellcheck disable=SC2046
  polyline "$1" "$2" $(awk -v cx="$3" -v cy="$4" -v r="$5" -v a="$6" -v b="$7" 'BEGIN {
    for (d = a; d <= b; d += 3) printf "%.1f,%.1f ", cx + r * cos(d * 3.14159265 / 180), cy + r * sin(d * 3.14159265 / 180) }')
}

star() { # x y
  local x=$1 y=$2
  fill "$lime" "polygon $x,$((y - 9)) $((x + 3)),$((y - 3)) $((x + 9)),$((y - 3)) $((x + 4)),$((y + 2)) $((x + 6)),$((y + 9)) $x,$((y + 5)) $((x - 6)),$((y + 9)) $((x - 4)),$((y + 2)) $((x - 9)),$((y - 3)) $((x - 3)),$((y - 3))"
}

slider() { # y label value percent
  local x=$((232 + $4 * 256 / 100))
  label "$font" 13 "$muted" 232 "$1" "$2"
  label "$bold" 13 "$text" 440 "$1" "$3"
  fill "#2B274D" "roundrectangle 232,$(($1 + 14)) 488,$(($1 + 20)) 3,3"
  fill "$accent" "roundrectangle 232,$(($1 + 14)) $x,$(($1 + 20)) 3,3"
  fill "$text" "circle $x,$(($1 + 17)) $((x + 9)),$(($1 + 17))"
}

tile() { # x y caption value colour
  fill "$card" "roundrectangle $1,$2 $(($1 + 134)),$(($2 + 68)) 12,12"
  label "$font" 12 "$muted" $(($1 + 14)) $(($2 + 24)) "$3"
  label "$bold" 18 "$5" $(($1 + 14)) $(($2 + 54)) "$4"
}

# 0: the best trades found across the market.
title 112 "Best trades"
fill "#1D1840" "roundrectangle 222,128 498,166 19,19"
label "$font" 13 "$muted" 246 152 "All companies, all strikes"
row 184 AAPL "Short put, 30 days" "+92%" "$green"
row 258 MSFT "Iron condor, 45 days" "+88%" "$green"
row 332 NVDA "Credit spread, 21 days" "+85%" "$green"
row 406 AMZN "Short strangle, 38 days" "+81%" "$green"
row 480 TSLA "Long call, 60 days" "+64%" "$lime"
row 554 META "Butterfly, 28 days" "+61%" "$lime"
render mob-search.jpg

# 1: the scanner at work.
title 112 "Scanning market"
arc "#2B274D" 14 360 260 90 0 360
arc "$accent" 14 360 260 90 -90 170
label "$bold" 38 "$text" 318 274 "72%"
label "$font" 13 "$muted" 303 300 "412 of 570 chains"
row 396 GOOGL "Checking 16 strategies" "..." "$muted"
row 470 JPM "Done: 5 candidates" "5" "$green"
row 544 XOM "Done: 3 candidates" "3" "$green"
render mob-searching.jpg

# 2: favourite companies and strategies.
title 112 "Your favorites"
row 140 AAPL "Apple Inc." "" "$text"
star 472 171
row 214 MSFT "Microsoft Corp." "" "$text"
star 472 245
row 288 V "Visa Inc." "" "$text"
star 472 319
label "$bold" 16 "$text" 226 400 "Strategies"
pill 222 416 352 "Short put" "$accent"
pill 362 416 498 "Iron condor" "$accent"
pill 222 462 372 "Credit spread" "#3A506B"
pill 382 462 498 "Strangle" "#3A506B"
fill "$card" "roundrectangle 222,520 498,620 14,14"
label "$font" 13 "$muted" 240 552 "Watchlist"
label "$bold" 26 "$text" 240 594 "12 companies"
render mobile-trade-2.jpg

# 3: strategy parameters as sliders.
title 112 "Strategy filters"
fill "$card" "roundrectangle 222,132 498,600 16,16"
slider 176 "Days to expiration" "30-45" 40
slider 246 "Probability of profit" "75%" 75
slider 316 "Max risk" "\$1,500" 30
slider 386 "Min premium" "\$0.80" 22
slider 456 "Delta" "0.20" 20
slider 526 "Open interest" "500" 55
fill "$accent" "roundrectangle 222,614 498,650 18,18"
label "$bold" 14 "$text" 314 637 "Apply filters"
render mob-trades-full.jpg

# 4: a company's details with its chart.
title 112 "AAPL, Apple Inc."
label "$bold" 28 "$text" 226 158 "\$231.40"
label "$bold" 14 "$green" 380 156 "+1.8%"
fill "#1D1840" "roundrectangle 222,176 498,356 14,14"
polyline "$accent" 3 232,330 262,318 290,322 318,296 346,302 374,270 402,276 430,244 458,252 488,214
tile 222 372 "P/E ratio" "31.2" "$text"
tile 364 372 "Risk score" "Low" "$green"
tile 222 452 "Revenue" "\$391B" "$text"
tile 364 452 "Analysts" "Buy" "$lime"
row 536 "Put" "Strike 220, 30 days" "+90%" "$green"
render mobile-trade.jpg
