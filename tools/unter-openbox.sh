#!/usr/bin/env bash
# Runs a command on a virtual X server of its own (Xvfb) with the openbox window manager, the
# way users see the program: frames that arrive after a window is shown, a work area that a
# panel may shorten.
#   tools/unter-openbox.sh [-s BREITExHOEHE] [-o RAND_OBEN] -- command [args...]
# -s: the screen's size (default 1024x768); -o: room kept free at the top, as a panel takes it.
set -euo pipefail
groesse=1024x768
oben=0
while [ $# -gt 0 ]; do
  case "$1" in
    -s) groesse="$2"; shift 2 ;;
    -o) oben="$2"; shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: $0 [-s WxH] [-o TOP] -- command [args...]" >&2; exit 2; }

tmp=$(mktemp -d)
xvfb=""; wm=""
aufraeumen() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$tmp"
}
trap aufraeumen EXIT

# Xvfb picks a free display itself and writes its number.
Xvfb -displayfd 3 -screen 0 "${groesse}x24" -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
for _ in $(seq 200); do [ -s "$tmp/display" ] && break; sleep 0.05; done
[ -s "$tmp/display" ] || { cat "$tmp/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$tmp/display")"

cat >"$tmp/rc.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>${oben}</top><bottom>0</bottom><left>0</left><right>0</right></margins>
</openbox_config>
XML
# openbox runs its start-up command once it manages the screen.
openbox --config-file "$tmp/rc.xml" --startup "touch $tmp/bereit" >"$tmp/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 200); do [ -e "$tmp/bereit" ] && break; sleep 0.05; done
[ -e "$tmp/bereit" ] || { cat "$tmp/openbox.log" >&2; echo "openbox did not start" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb
"$@"
