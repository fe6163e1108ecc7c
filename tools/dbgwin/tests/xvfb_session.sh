# Sourced by the dbgwin smokes: the desktop programs' Xvfb session on a
# larger screen, run from the scratch folder, with the English texts.
program=$dbgwin smoke=dbgwin_smoke screen=1280x900
. "$(dirname "${BASH_SOURCE[0]}")/../../../tests/xvfb_session.sh"
unset LUMLANG
cd "$work" || exit 1
