# Sourced by the dbgwin smokes: the desktop programs' Xvfb session on a
# larger screen, run from the scratch folder, with the English texts.
program=$dbgwin smoke=dbgwin_smoke screen=1280x900
. "$(dirname "${BASH_SOURCE[0]}")/../../../tests/xvfb_session.sh"
unset LUMLANG
cd "$work" || exit 1
# fakeice_start ARGS...: the stand-in emulator $fakeice with ARGS in the
# background, its pid in $ice, once its first line, the address it
# listens on, is whole in ice.addr (an earlier stand-in's taken away
# first); a stand-in that ends or takes a minute fails the smoke.
fakeice_start() {
  rm -f ice.addr
  "$fakeice" "$@" > ice.addr 2> ice.err &
  ice=$!
  for _ in $(seq 1200); do
    [ -s ice.addr ] && [ -z "$(tail -c 1 ice.addr)" ] && return 0
    running_job "$ice" || break
    sleep 0.05
  done
  echo "the stand-in did not start: $(cat ice.err)"
  fail=1
  return 1
}
