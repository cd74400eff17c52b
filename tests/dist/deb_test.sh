#!/bin/sh
# Makes the Debian package from the build, holds lintian's verdict against
# the README, unpacks it into a scratch root and plays a headless story
# fight from there: the installed game must find its assets in
# /usr/share/games/tetherfight from /usr/games.
# deb_test.sh <build dir> <README.md> <scratch folder>
set -u
build=$1 readme=$2 scratch=$3
fail() { echo "$*"; exit 1; }
rm -rf "$scratch" && mkdir -p "$scratch" || exit 1
cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$scratch/cpack.log")"
deb=$(ls "$scratch"/out/tetherfight_*_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no tetherfight_<version>_<arch>.deb in $scratch/out"

# No error, and every warning one the README names with its reason.
lintian "$deb" >"$scratch/lintian.log" 2>&1
grep '^E: ' "$scratch/lintian.log" && fail "lintian reports errors"
for tag in $(sed -n 's/^W: [^:]*: \([a-z0-9-]*\).*/\1/p' "$scratch/lintian.log" | sort -u); do
  grep -q "\`$tag\`" "$readme" || fail "lintian warns $tag, which the README does not name: $(grep "$tag" "$scratch/lintian.log")"
done

# Dependencies come from dpkg-shlibdeps: the libraries the game links.
depends=$(dpkg-deb --field "$deb" Depends)
for lib in libsdl2-2.0-0 libbox2d2 libopenal1 libsqlite3-0 libc6; do
  echo "$depends" | grep -q "$lib" || fail "Depends lacks $lib: $depends"
done

root=$scratch/root
dpkg -x "$deb" "$root" || fail "dpkg -x failed"
for file in usr/games/tetherfight usr/share/games/tetherfight/scenes/scenes.json \
    usr/share/games/tetherfight/fonts/DejaVuSans.ttf usr/share/games/tetherfight/po/ru.po \
    usr/share/man/man6/tetherfight.6.gz \
    usr/share/applications/org.tetherfight.tetherfight.desktop \
    usr/share/icons/hicolor/256x256/apps/tetherfight.png \
    usr/share/metainfo/org.tetherfight.tetherfight.metainfo.xml usr/share/doc/tetherfight/copyright; do
  [ -f "$root/$file" ] || fail "the package lacks /$file"
done
grep -q '^License: bitstream-vera' "$root/usr/share/doc/tetherfight/copyright" ||
  fail "the copyright file lacks the font's licence"
zcat "$root/usr/share/man/man6/tetherfight.6.gz" | grep -q 'headless' ||
  fail "the manual page does not list the options"

out=$("$root/usr/games/tetherfight" --headless --scene 1 --autoplay --stats --seed 1 \
  --profile "$scratch/profile.db" --seconds 300 2>&1) || fail "the packaged game failed: $out"
echo "$out" | grep -q '^scene 1, story, \(victory\|defeat\)' || fail "no fight was played: $out"
rm -rf "$scratch"
