#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks the tree a desktop
# needs, with the freedesktop and AppStream validators.
#   install_test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT

DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
root="$dest/usr"
expected=(
  bin/tovrane
  bin/tovrane-check
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$id.svg"
  share/man/man1/tovrane.1.gz
  share/man/man1/tovrane-check.1.gz
  share/doc/tovrane/changelog.gz
  share/doc/tovrane/copyright
)
for size in 16 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
status=0
for file in "${expected[@]}"; do
  if [[ ! -s $root/$file ]]; then
    echo "missing: $file"
    status=1
  fi
done
[[ -x $root/bin/tovrane-check ]] || { echo "tovrane-check is not executable"; status=1; }
# The installed program runs from its new place.
"$root/bin/tovrane-check" general vv=100 | grep -qx 'vu 119.42 kN' || { echo "tovrane-check failed"; status=1; }
# A 256-pixel icon is 256 pixels square (PNG header: width and height).
size=$(od -An -tu1 -j16 -N8 "$root/share/icons/hicolor/256x256/apps/$id.png" | tr -s ' ')
[[ $size == " 0 0 1 0 0 0 1 0" ]] || { echo "256 icon is not 256 × 256:$size"; status=1; }

desktop-file-validate "$root/share/applications/$id.desktop" || status=1
# Hints and pedantic notes are not errors; warnings and errors are.
appstreamcli validate --no-net --explain "$root/share/metainfo/$id.metainfo.xml" || status=1
for page in tovrane tovrane-check; do
  man --warnings -l -Tutf8 "$root/share/man/man1/$page.1.gz" >/dev/null 2>"$dest/man.log" || status=1
  if [[ -s $dest/man.log ]]; then
    cat "$dest/man.log"
    status=1
  fi
done
exit $status
