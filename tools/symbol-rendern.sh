#!/usr/bin/env bash
# Renders the program symbol platform/gui/symbol/vetlon.svg into the PNG sizes the program,
# the tray and the desktop entry use. Run it after changing the SVG and commit the PNG files;
# building needs only the PNG files. Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../platform/gui/symbol"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert fehlt: apt-get install librsvg2-bin" >&2; exit 1; }
for s in 16 32 48 64 128 256; do
  rsvg-convert -w "$s" -h "$s" vetlon.svg -o "vetlon-$s.png"
done
