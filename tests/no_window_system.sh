#!/usr/bin/env bash
# A desktop program where no window system can be reached (no display
# named, or one that does not answer): the start fails with the program's
# own message in the interface's language and status 1, not with an
# abort, and leaves nothing behind in the user's settings.
#
#   no_window_system.sh PROGRAM ENGLISH [JAPANESE [ENGLISH_SWITCH [ARGS...]]]
#
# ENGLISH and JAPANESE are the whole line told (JAPANESE in UTF-8; the
# program tells it in Shift JIS under LUMLANG=SJIS, unless ENGLISH_SWITCH
# is given). With JAPANESE empty the line is ENGLISH in both languages.
# ARGS go to every run of the program.
set -u
program=$1 english=$2 japanese_utf8=${3:-} english_switch=${4:-}
shift $(( $# < 4 ? $# : 4 ))
program_args=("$@")
work=$(mktemp -d "${TMPDIR:-/tmp}/nows.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail=0

run() {  # LUMLANG DISPLAY EXPECTED ARGS...
  local lumlang=$1 display=$2 expected=$3
  shift 3
  local env_args=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LUMLANG
                  HOME="$work/home" XDG_CONFIG_HOME="$work/cfg" XDG_RUNTIME_DIR="$work/run")
  [ -n "$lumlang" ] && env_args+=(LUMLANG="$lumlang")
  [ -n "$display" ] && env_args+=(DISPLAY="$display")
  mkdir -p "$work/run" && chmod 700 "$work/run"
  (cd "$work" && "${env_args[@]}" timeout 60 "$program" "${program_args[@]}" "$@" >"$work/out" 2>"$work/err")
  local rc=$?
  if [ "$rc" != 1 ]; then
    echo "FAIL (LUMLANG=$lumlang DISPLAY=$display $*): status $rc, not 1"; cat "$work/err"; fail=1
  elif ! grep -qF -- "$expected" "$work/err"; then
    echo "FAIL (LUMLANG=$lumlang DISPLAY=$display $*): no \"$expected\" in:"; cat "$work/err"; fail=1
  fi
}

run "" "" "$english"
# A display named that nothing serves.
run "" ":97" "$english"
if [ -n "$japanese_utf8" ]; then
  japanese=$(printf '%s' "$japanese_utf8" | iconv -f UTF-8 -t SHIFT_JIS) || { echo "FAIL: iconv"; exit 1; }
  run SJIS "" "$japanese"
  [ -z "$english_switch" ] || run SJIS "" "$english" "$english_switch"
else
  run SJIS "" "$english"
fi
[ ! -e "$work/cfg" ] || { echo "FAIL: settings were written by a start that failed"; find "$work/cfg"; fail=1; }
exit $fail
