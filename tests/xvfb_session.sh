# Sourced by the smoke scripts of the desktop programs: an Xvfb of the
# script's own, a scratch folder $work (removed at exit, with the Xvfb),
# private settings and run-time folders, then
#   run NAME STATUS ARGS...  runs $program answered by $work/NAME.txt, its
#                            output in $work/NAME.out; a different exit
#                            status, or a wait of the script that waited
#                            in vain, shows the output and sets fail=1
#   waited_in_vain OUT       whether a run's output OUT tells such a wait
#   shot_ok PNG...           each picture in $shots there and not blank
#   texts_ok FILE...         each audit a script's "texts" steps wrote (in
#                            $work) there, of texts seen, and without a fault
# Set before sourcing: shots (the screenshot folder), smoke (the scratch
# folder's prefix), optionally screen (default 1024x768), program and
# run_timeout (seconds a run may take, default 60).
# Exits 77 (skipped) without Xvfb.
command -v Xvfb > /dev/null || { echo "no Xvfb: skipped"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/${smoke:-smoke}.XXXXXX")
xvfb=
. "$(dirname "${BASH_SOURCE[0]}")/jobs.sh" || exit 1
cleanup() {
  end_job "$xvfb"
  rm -rf "$work"
}
on_exit cleanup
mkdir -p "$shots" "$work/run"
chmod 700 "$work/run"
# Two servers that start at once may both pick the same free display
# number, and the later one then ends ("server already active"): a
# server that ended without naming its display is started again.
for attempt in 1 2 3 4 5; do
  : > "$work/display"
  Xvfb -displayfd 3 -screen 0 "${screen:-1024x768}x24" -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 400); do
    [ -s "$work/display" ] && break
    running_job "$xvfb" || break
    sleep 0.05
  done
  [ -s "$work/display" ] && break
  end_job "$xvfb"
  xvfb=
  sleep "0.$((RANDOM % 5 + attempt))"
done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_CONFIG_HOME="$work/cfg" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb
# Under the leak checker, what the session bus, font and X client libraries
# keep for the life of a process is not a leak of the program's.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/cmake/lsan_gui.supp:print_suppressions=0}

fail=0
# waited_in_vain OUT: true when the output OUT of a scripted run holds the
# runner's line of a wait whose bound passed ("line N: ... within MS ms").
waited_in_vain() { grep -q '^line [0-9]*: .* did not show within [0-9]* ms$' "$1"; }
run() {  # run NAME EXPECTED_STATUS [ARGS...]
  local name=$1 want=$2
  shift 2
  M513_UI_SCRIPT="$work/$name.txt" timeout "${run_timeout:-60}" "$program" "$@" > "$work/$name.out" 2>&1
  local got=$?
  if [ "$got" -ne "$want" ]; then
    echo "$name: exit status $got, not $want"
    cat "$work/$name.out"
    fail=1
  elif waited_in_vain "$work/$name.out"; then
    # A wait whose event never came (the runner then ends the script):
    # the windows were in another state than the script meant.
    echo "$name: the script waited in vain"
    cat "$work/$name.out"
    fail=1
  fi
}
# A blank picture deflates to about a byte in a thousand of its 32-bit
# pixels, a window with anything on it to well over a byte in a hundred:
# the bound lies between, by the picture's own size, so a small dialog in
# a narrow font passes and a blank full screen does not.
png_blank() {  # png_blank FILE: true when FILE is missing, not a PNG or blank
  local f=$1 w h
  [ -s "$f" ] || return 0
  read -r w h < <(od -An -j16 -N8 -tu1 "$f" |
    awk '{ print ($1 * 16777216 + $2 * 65536 + $3 * 256 + $4), ($5 * 16777216 + $6 * 65536 + $7 * 256 + $8) }')
  [ -n "$w" ] && [ "$w" -gt 0 ] && [ "$h" -gt 0 ] || return 0
  [ "$(stat -c %s "$f")" -lt $((w * h / 125 + 400)) ]
}
shot_ok() {
  for f in "$@"; do
    if png_blank "$shots/$f"; then
      echo "no picture: $f"
      fail=1
    fi
  done
}
texts_ok() {
  for f in "$@"; do
    if [ ! -s "$work/$f" ] || ! grep -q '^# .*: [1-9][0-9]* texts$' "$work/$f"; then
      echo "no texts audited: $f"
      fail=1
    elif grep -v '^# ' "$work/$f" > "$work/$f.faults"; then
      echo "texts that do not read in the interface's language ($f):"
      cat "$work/$f.faults"
      fail=1
    fi
  done
}
