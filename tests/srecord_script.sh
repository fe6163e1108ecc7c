# Sourced by the check scripts that compare our outputs with the srecord
# tools: `srecord_require TOOL...` skips the script (exit 77) when a tool
# is missing; `srecord_work NAME` makes and enters a scratch folder (kept
# with KEEP=1) and sets TMP to it; `bad` records a failure in `fail`, and
# `run PROGRAM ARG...` runs one of the tool root's programs (in $bin),
# which must end with 0.
srecord_require() {
  for t in "$@"; do
    command -v "$t" > /dev/null || { echo "$t is missing: skipped"; exit 77; }
  done
}
srecord_work() {
  local scratch=${TMPDIR:-/tmp}
  { [ -d "$scratch" ] && [ -w "$scratch" ]; } || scratch=/tmp
  work=$(mktemp -d "$scratch/$1.XXXXXX") || exit 1
  trap '[ -n "${KEEP-}" ] || rm -rf "$work"' EXIT
  cd "$work" || exit 1
  export TMP=$work
}
fail=0
bad() { echo "FAIL: $*"; fail=1; }
run() { "$bin/$@" > run.out 2>&1 || { bad "$*: exit $?"; cat run.out; }; }
