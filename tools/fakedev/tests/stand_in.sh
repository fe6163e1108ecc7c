# What the stand-in tests share, sourced with the work folder's prefix:
#   . stand_in.sh PREFIX
# makes a work folder (removed at the end, with the stand-in), enters it,
# and gives launch and stop_stand_in.
. "$(dirname "${BASH_SOURCE[0]}")/../../../tests/jobs.sh" || exit 1
work=$(mktemp -d "${TMPDIR:-/tmp}/$1_XXXXXX")
pid=
stop_stand_in() {
  end_job "$pid"
  pid=
}
cleanup() {
  stop_stand_in
  rm -rf "$work"
}
on_exit cleanup
cd "$work" || exit 1
# launch OUT PROGRAM ARGS...: a stand-in started in the background; the
# address it prints (its first line, written to OUT) in $addr.
launch() {
  local out=$1
  shift
  rm -f "$out"
  "$@" > "$out" 2> err &
  pid=$!
  for _ in $(seq 1200); do [ -s "$out" ] && break; sleep 0.05; done
  addr=$(head -1 "$out")
  [ -n "$addr" ] || { echo "the stand-in did not start: $(cat err)"; exit 1; }
}
