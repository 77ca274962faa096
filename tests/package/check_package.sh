#!/usr/bin/env bash
# Builds the Debian package from a configured and built build folder into a
# temporary folder and checks what it holds: the program, the desktop entry,
# the icons and the metainfo, each valid, the licence, changelog and manual
# page, the computed dependencies, and that lintian finds no error or warning.
# usage: check_package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
for tool in cpack dpkg dpkg-deb desktop-file-validate appstreamcli lintian; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool (tools/setup.sh installs it)"; exit 1; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# gzip keeps this quick also for a large (sanitizer) build of the program.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/out" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log"; echo "cpack failed"; exit 1; }
arch=$(dpkg --print-architecture)
deb="$tmp/out/zenoval_${version}_${arch}.deb"
[ -f "$deb" ] || { ls -l "$tmp/out"; echo "no package named $(basename "$deb")"; exit 1; }

failed=0
fail() { echo "FAIL: $*"; failed=1; }

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$tmp/contents"
for path in /usr/bin/zenoval \
            /usr/share/applications/org.zenoval.Zenoval.desktop \
            /usr/share/metainfo/org.zenoval.Zenoval.metainfo.xml \
            /usr/share/icons/hicolor/scalable/apps/zenoval.svg; do
  grep -qxF "$path" "$tmp/contents" || fail "$path is not in the package"
done
for size in 16 32 48 64 128 256; do
  grep -qxF "/usr/share/icons/hicolor/${size}x${size}/apps/zenoval.png" "$tmp/contents" ||
    fail "the ${size}x${size} icon is not in the package"
done

dpkg-deb -x "$deb" "$tmp/root"
[ -x "$tmp/root/usr/bin/zenoval" ] || fail "/usr/bin/zenoval is not executable"
desktop-file-validate "$tmp/root/usr/share/applications/org.zenoval.Zenoval.desktop" || fail "desktop entry invalid"
grep -qx "Categories=Education;Math;" "$tmp/root/usr/share/applications/org.zenoval.Zenoval.desktop" ||
  fail "desktop entry lacks the categories Education and Math"
grep -qx "Icon=zenoval" "$tmp/root/usr/share/applications/org.zenoval.Zenoval.desktop" ||
  fail "desktop entry does not name the icon"
for module in gluecksrad nagelbrett binomial uebergang normal; do
  grep -qx "Exec=zenoval --modul $module" "$tmp/root/usr/share/applications/org.zenoval.Zenoval.desktop" ||
    fail "desktop entry has no action for $module"
done
appstreamcli validate --no-net --pedantic "$tmp/root/usr/share/metainfo/org.zenoval.Zenoval.metainfo.xml" ||
  fail "metainfo invalid"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$tmp/root/usr/share/metainfo/org.zenoval.Zenoval.metainfo.xml" ||
  fail "metainfo names no licence"

# Licence, changelog and manual page.
doc=$tmp/root/usr/share/doc/zenoval
grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" "$doc/copyright" ||
  fail "no machine-readable copyright file"
grep -qx "License: GPL-3+" "$doc/copyright" || fail "the copyright file names no GPL-3+ licence"
gzip -dc "$doc/changelog.gz" | head -1 | grep -q "^zenoval ($version) " || fail "changelog.gz does not start with this version"
man1=$tmp/root/usr/share/man/man1/zenoval.1.gz
gzip -dc "$man1" | grep -q "^\.TH ZENOVAL 1 " || fail "no manual page zenoval.1.gz"
for option in modul seed help version; do
  gzip -dc "$man1" | grep -qF -- "\\-\\-$option" || fail "the manual page lacks --$option"
done
# The manual pages speak as the program does: German under man1 (C, POSIX and
# de read it), English under en and linked from the other languages' folders.
man=$tmp/root/usr/share/man
manEn=$man/en/man1/zenoval.1.gz
gzip -dc "$man1" | grep -q "^\.SH ÜBERSICHT" || fail "the manual page in man1 is not the German one"
gzip -dc "$manEn" | grep -q "^\.SH SYNOPSIS" || fail "no English manual page in en/man1"
for language in fr es it ja pt zh; do
  [ "$(readlink -f "$man/$language/man1/zenoval.1.gz")" = "$(readlink -f "$manEn")" ] ||
    fail "the manual page under $language is not the English one"
done
[ ! -e "$man/de/man1/zenoval.1.gz" ] || cmp -s <(gzip -dc "$man/de/man1/zenoval.1.gz") <(gzip -dc "$man1") ||
  fail "the manual page under de is not the German one"
# Every option the program's --help names is described on the page of its language.
for language in de en; do
  page=$man1
  [ $language = en ] && page=$manEn
  LANG=C "$tmp/root/usr/bin/zenoval" --sprache $language --help >"$tmp/help_$language" || fail "--help in $language failed"
  for option in $(grep -o -- '--[a-z][a-z0-9-]*' "$tmp/help_$language" | sort -u); do
    gzip -dc "$page" | grep -qF -- "$(printf '%s' "$option" | sed 's/-/\\-/g')" ||
      fail "the $language manual page lacks $option, which --help names"
  done
done

# Each PNG is of the size its folder names (width and height from the IHDR chunk).
for size in 16 32 48 64 128 256; do
  png="$tmp/root/usr/share/icons/hicolor/${size}x${size}/apps/zenoval.png"
  [ -f "$png" ] || continue
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w $h" = "$size $size" ] || fail "the ${size}x${size} icon is ${w}x${h}"
done
grep -q "<svg" "$tmp/root/usr/share/icons/hicolor/scalable/apps/zenoval.svg" || fail "the scalable icon is no SVG"

# The packaged program is this version and answers without a display.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tmp/root/usr/bin/zenoval" --version) ||
  fail "zenoval --version failed"
[ "$(printf "%s\n" "$out" | head -1)" = "Zenoval $version" ] || fail "zenoval --version said: $out"

# Depends: the libraries as dpkg-shlibdeps finds them (with versions from
# their shlibs files) and what the program loads at run time.
depends=$(dpkg-deb -f "$deb" Depends)
for dep in "libqt6widgets6 (>=" "libqt6printsupport6 (>=" "libqt6gui6 (>=" "libjpeg62-turbo (>=" \
           "libc6 (>=" "fonts-liberation2" "qt6-translations-l10n"; do
  [[ ", $depends," == *", $dep"[\ ,]* ]] || fail "Depends lacks $dep: $depends"
done
[ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fail "architecture is not $arch"
while IFS= read -r line; do
  [ ${#line} -le 80 ] || fail "description line longer than 80 characters: $line"
done < <(dpkg-deb -f "$deb" Description)

# lintian: informational notes may remain, errors and warnings may not.
lintian --tag-display-limit 0 "$deb" >"$tmp/lintian.log" 2>&1 || true
if grep -E "^[EW]: " "$tmp/lintian.log"; then fail "lintian reports errors or warnings"; fi

[ $failed -eq 0 ] && echo "package $(basename "$deb") ($(stat -c %s "$deb") bytes) holds what it should"
exit $failed
