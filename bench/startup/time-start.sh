#!/usr/bin/env bash
# Times the program's start until its login dialog is on screen, from outside the program.
#
#   bash bench/startup/time-start.sh <vendral> <vendral.ini> <database> <runs> <work folder> <vendral_startwatch>
#
# Lays out a program folder (<work folder>/start-<database>: the program, sys.txt "localhost", banco.txt
# with the database, the settings file), then under a virtual X server (xvfb-run, no window manager)
# starts the program runs + 1 times through vendral_startwatch, which times the launch until a window
# titled "Login do Sistema" is mapped and painted (its name box, which has the focus, shows yellow), then
# ends the program. Prints "first_ms N" for the
# first (untimed) start; for each timed one "start_ms N" (launch to the login's first paint on screen),
# "mapped_ms N" (to its mapping) and "main_ms N" (to the main window's mapping).
set -euo pipefail

if [ "${1:-}" = "--inner" ]; then
  folder="$2"
  runs="$3"
  watch="$4"
  for ((i = 0; i <= runs; i++)); do
    if ! out="$(cd "$folder" && QT_QPA_PLATFORM=xcb "$watch" "Login do Sistema" ffff00 30 "$folder/vendral" 2>"$folder/run-$i.log")"; then
      echo "the login dialog did not appear: $(tail -n 3 "$folder/run-$i.log" | tr '\n' ' ')" >&2
      exit 1
    fi
    painted="$(sed -n 's/^painted_ms //p' <<<"$out")"
    if [ "$i" -eq 0 ]; then
      echo "first_ms $painted"
    else
      echo "start_ms $painted"
      sed -n 's/^mapped_ms /mapped_ms /p; s/^first_window_ms /main_ms /p' <<<"$out"
    fi
  done
  exit 0
fi

if [ $# -ne 6 ]; then
  echo "usage: $0 <vendral> <vendral.ini> <database> <runs> <work folder> <vendral_startwatch>" >&2
  exit 2
fi
vendral="$1"
settings="$2"
database="$3"
runs="$4"
work="$5"
watch="$6"
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed (package xvfb)" >&2; exit 1; }
[ -x "$watch" ] || { echo "$watch is not built" >&2; exit 1; }

folder="$work/start-$database"
rm -rf "$folder"
mkdir -p "$folder"
cp "$vendral" "$folder/vendral"
printf 'localhost\n' >"$folder/sys.txt"
printf '%s\n' "$database" >"$folder/banco.txt"
install -m 600 "$settings" "$folder/vendral.ini"   # it holds the password: owner only

exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --inner "$folder" "$runs" "$(realpath "$watch")"
