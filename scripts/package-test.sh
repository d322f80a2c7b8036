#!/usr/bin/env bash
# Makes the Debian package from a built tree, unpacks it into a fresh root as dpkg would install it,
# and plays the installed game there: headless, and a screenshot under SDL's dummy video driver.
# Checks the package's declared dependencies and its menu entry, icons, manual page and licence.
#   scripts/package-test.sh [build folder]     # default build/ci; run by ctest in that build
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(realpath "${1:-build/ci}")"
work="$(mktemp -d "${TMPDIR:-/tmp}/siji-package.XXXXXX")"
trap 'rm -rf "$work"' EXIT
fail() { echo "package-test: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/out/siji_*.deb)
[ -f "${debs[0]}" ] || fail "no siji_*.deb made"
deb="${debs[0]}"

# The libraries the executable links, found by dpkg-shlibdeps, and the font it reads at run time;
# each must be a package this Debian has.
depends="$(dpkg-deb -f "$deb" Depends)"
names=()
IFS=',' read -ra entries <<<"$depends"
for entry in "${entries[@]}"; do
  name="$(sed -E 's/^ *([^ (]+).*/\1/' <<<"$entry")"
  names+=("$name")
  apt-cache show "$name" >/dev/null 2>&1 || dpkg-query -W "$name" >/dev/null 2>&1 ||
    fail "Depends names $name, which no repository here knows"
done
for needed in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libfontconfig1 \
              libstdc++6 libc6 fonts-wqy-microhei; do
  printf '%s\n' "${names[@]}" | grep -qxF "$needed" || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "Section is not games"

root="$work/root"
dpkg -x "$deb" "$root"
exe="$root/usr/games/siji"
[ -x "$exe" ] || fail "no /usr/games/siji"
desktop="$root/usr/share/applications/siji.desktop"
grep -qx 'Categories=Game;CardGame;' "$desktop" || fail "the menu entry lacks Categories=Game;CardGame;"
grep -qx 'Icon=siji' "$desktop" || fail "the menu entry names no icon"
exec_line="$(sed -n 's/^Exec=//p' "$desktop")"
[ -n "$exec_line" ] && [ -e "$root/usr/games/${exec_line%% *}" ] || fail "Exec=$exec_line is not the installed game"
for size in 16 24 32 48 64 128 256; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/siji.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "the ${size}x${size} icon is ${w}x${h}"
done
zcat "$root/usr/share/man/man6/siji.6.gz" | grep -q '^\.TH SIJI 6' || fail "no manual page siji.6.gz"
grep -q 'Permission is hereby granted' "$root/usr/share/doc/siji/copyright" || fail "no licence"
"$exe" --version | grep -qx "siji [0-9][0-9.]*" || fail "--version: $("$exe" --version 2>&1)"

# The installed game must read its own assets, not the source tree's: one card picture taken away
# from the installed copy shows in the log.
rm "$root/usr/share/games/siji/assets/0/2.png"
mkdir -p "$work/data"
cd "$work"  # nowhere near the source tree
printf '%s\n' '{"cmd":"step","frames":3}' '{"cmd":"state"}' '{"cmd":"quit"}' |
  env -u SIJI_DATA_DIR timeout -s KILL 60 "$exe" --headless --seed 1 --data-dir "$work/data" >"$work/headless.out" 2>"$work/headless.err" ||
  { cat "$work/headless.err" >&2; fail "the installed game failed headless"; }
grep -q '"flow"' "$work/headless.out" || fail "no state answer headless: $(cat "$work/headless.out")"
grep -q '中有 1 张牌没有牌面图片' "$work/headless.err" ||
  fail "the installed game did not read its installed assets: $(cat "$work/headless.err")"

SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout -s KILL 60 "$exe" --seed 1 --data-dir "$work/data" \
  --screenshot "$work/menu.png" --screenshot-frames 3 >"$work/shot.out" 2>"$work/shot.err" ||
  { cat "$work/shot.err" >&2; fail "the installed game failed to take a screenshot"; }
read -r w h < <(od -An -tu1 -j16 -N8 "$work/menu.png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
[ "$w" = 540 ] && [ "$h" = 960 ] || fail "the screenshot is ${w}x${h}, not 540x960"
echo "package-test: $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB) installs and plays; Depends: $depends"
