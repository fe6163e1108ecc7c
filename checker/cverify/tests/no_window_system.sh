#!/usr/bin/env bash
# cverify where no window system can be reached (no display named, or one
# that does not answer): the start fails with the program's own message
# in the interface's language and status 1, not with an abort, and
# leaves nothing behind in the user's settings.
#
#   no_window_system.sh CVERIFY
set -u
cverify=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/cverify_nows.XXXXXX")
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
  "${env_args[@]}" timeout 60 "$cverify" "$@" >"$work/out" 2>"$work/err"
  local rc=$?
  if [ "$rc" != 1 ]; then
    echo "FAIL (LUMLANG=$lumlang DISPLAY=$display $*): status $rc, not 1"; cat "$work/err"; fail=1
  elif ! grep -qF -- "$expected" "$work/err"; then
    echo "FAIL (LUMLANG=$lumlang DISPLAY=$display $*): no \"$expected\" in:"; cat "$work/err"; fail=1
  fi
}

english="cverify: The window system cannot be reached; the checker cannot start."
run "" "" "$english"
# A display named that nothing serves.
run "" ":97" "$english"
# Japanese unless -@E asks for English.
japanese=$(printf 'cverify: \x83\x45\x83\x42\x83\x93\x83\x68\x83\x45\x83\x56\x83\x58\x83\x65\x83\x80\x82\xc9\x90\xda\x91\xb1\x82\xc5\x82\xab\x82\xc8\x82\xa2\x82\xbd\x82\xdf\x81\x41\x83\x60\x83\x46\x83\x62\x83\x4a\x82\xf0\x8b\x4e\x93\xae\x82\xc5\x82\xab\x82\xdc\x82\xb9\x82\xf1\x81\x42')
run SJIS "" "$japanese"
run SJIS "" "$english" -@E
[ ! -e "$work/cfg" ] || { echo "FAIL: settings were written by a start that failed"; find "$work/cfg"; fail=1; }
exit $fail
