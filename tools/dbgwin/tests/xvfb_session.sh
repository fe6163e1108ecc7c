# Sourced by the dbgwin smoke scripts: an Xvfb of the script's own, a
# scratch folder ($work, removed at exit) and private settings, then
# run NAME STATUS ARGS... (dbgwin answered by $work/NAME.txt, its output in
# $work/NAME.out) and shot_ok PNG... (each picture there and not blank).
# Expects dbgwin=, shots= set; exits 77 without Xvfb.
command -v Xvfb > /dev/null || { echo "no Xvfb: skipped"; exit 77; }
scratch=${TMPDIR:-/tmp}
work=$(mktemp -d "$scratch/dbgwin_smoke.XXXXXX")
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null && wait "$xvfb" 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$shots" "$work/run"
chmod 700 "$work/run"
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
xvfb=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_CONFIG_HOME="$work/cfg" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb
unset LUMLANG

cd "$work" || exit 1

fail=0
run() {  # run NAME EXPECTED_STATUS [ARGS...]
  local name=$1 want=$2
  shift 2
  M513_UI_SCRIPT="$work/$name.txt" timeout 60 "$dbgwin" "$@" > "$work/$name.out" 2>&1
  local got=$?
  if [ "$got" -ne "$want" ]; then
    echo "$name: exit status $got, not $want"
    cat "$work/$name.out"
    fail=1
  fi
}
shot_ok() {
  for f in "$@"; do
    if [ ! -s "$shots/$f" ] || [ "$(stat -c %s "$shots/$f")" -lt 4000 ]; then
      echo "no picture: $f"
      fail=1
    fi
  done
}

