#!/usr/bin/env bash
# Hashes of many frames of every fixture room, every room of the room order and a played
# route, so a change to the drawing code can be checked for changed pixels:
#   bench/picture_hashes.sh build/zorbo before.txt; (change, rebuild); ... after.txt; diff
# Fixture rooms are found in the sources and run in the fixtures build beside BIN
# (zorbo_fixtures) when there is one; a name that is not a fixture room just boots.
set -euo pipefail
bin=$(realpath "$1")
out=$(realpath -m "$2")
src=$(cd "$(dirname "$0")/.." && pwd)
play=$(dirname "$bin")/playdir
fixbin=$(dirname "$bin")/zorbo_fixtures
[ -x "$fixbin" ] || fixbin=$bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fixtures=$(grep -rl "add_fixture_room" --include=*.cpp "$src"/core "$src"/battle "$src"/boss "$src"/frontend \
             "$src"/touch "$src"/tests 2>/dev/null | xargs grep -hoE "name = \"[A-Za-z_0-9]+\"" | \
             grep -oE "\"[A-Za-z_0-9]+\"" | tr -d '"' | sort -u)
rooms="room_warning heh_idiot_baby PLACE_LOGO room_DARKempty room_cc_joker room_gameover room_unused room_test room_contact room_glitched"
# The route: the boot, the warning, the logo, the setup room, the menu, the fight.
route="5 tap Z
20 down Escape
35 up Escape
40 tap Z
70 tap Z
100 tap C
130 tap Right
150 tap Z
200 tap X
230 tap X
300 tap Return
420 down Backspace
422 up Backspace
500 tap Z
540 tap Z
600 tap Z"

scene() {  # kind name
  local kind=$1 name=$2 d="$work/$1-$2"
  mkdir -p "$d/shots"
  [ -d "$play/mus" ] && cp -r "$play/mus" "$d/"
  local args=(--headless --seed 1 --dir "$d")
  local last=400 run=$bin
  case $kind in
    fixture) export ZORBO_FIXTURE=$name; run=$fixbin ;;
    room) unset ZORBO_FIXTURE; args+=(--room "$name") ;;
    route) unset ZORBO_FIXTURE; printf '%s\n' "$route" > "$d/keys.txt"; args+=(--keys "$d/keys.txt"); last=900 ;;
  esac
  for ((f = 2; f <= last; f += 3)); do args+=(--shot "$f:$d/shots/$(printf %05d "$f").png"); done
  "$run" "${args[@]}" --frames "$last" 2>/dev/null || echo "$kind $name: status $?" >&2
  (cd "$d/shots" && for p in *.png; do echo "$kind $name $p $(md5sum < "$p" | cut -c1-32)"; done) > "$d/hashes"
}
export -f scene
export bin fixbin work play route
{
  for f in $fixtures; do echo "fixture $f"; done
  for r in $rooms; do echo "room $r"; done
  echo "route main"
} | xargs -P 6 -L 1 bash -c 'scene "$0" "$1"'
cat "$work"/*/hashes | sort > "$out"
echo "$(wc -l < "$out") frames hashed into $out"
