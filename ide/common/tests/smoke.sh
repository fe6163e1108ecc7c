#!/usr/bin/env bash
# Hq513s with the common module's bars as a person sees them, under an Xvfb
# of its own, leaving PNGs in the screenshot folder: the project bar with
# the tools page (two folders), the output bar after qasm513s ran through
# the runner on a source with two errors (the keywords coloured, the
# second error selected by the next-error command), the output bar
# floating, and the same in Japanese.
#
#   smoke.sh HQ513S BIN_DIR STAND_IN_MANAGER SOURCE_DIR SHOT_DIR
set -u
hq=$1 bin=$2 manager=$3 src=$4 shots=$5
program=$hq smoke=uxcmn_smoke screen=1280x900
. "$src/../../../tests/xvfb_session.sh"
unset LUMLANG
cd "$work" || exit 1
store="$XDG_CONFIG_HOME/meridax513/registry/software/kelvora/meridax/meridax513.reg"
mkdir -p "$(dirname "$store")"
key='HKEY_CURRENT_USER\Software\Kelvora\Meridax\Meridax513'
printf '\t.SECTION CODE, CODE\n\tMOV A, #1\n\tBOGUS R0\n\tMOVW A, @@@\n\t.END\n' > bad.asm
profile() {
  {
    printf 'REGEDIT4\n'
    for pair in "Common=$bin/UxCmn.so" "Manager=$manager" "Debugger=$bin/UxD513.so"; do
      printf '\n[%s\\AddinDLL\\%s]\n"PathName"="%s"\n' "$key" "${pair%%=*}" "${pair#*=}"
    done
    printf '\n[%s\\Common]\n"EnableToolsPage"=dword:00000001\n' "$key"
    printf '\n[%s\\Common\\Tools]\n"Title"="My tools"\n' "$key"
    printf '\n[%s\\Common\\Tools\\Build]\n' "$key"
    printf '\n[%s\\Common\\Tools\\Build\\0]\n"Title"="qasm513s"\n"PathName"="%s"\n"Options"="-cpu KQ51242 bad.asm"\n' "$key" "$bin/qasm513s"
    printf '\n[%s\\Common\\Tools\\Build\\1]\n"Title"="qlnk513s"\n"PathName"="%s"\n"Options"=""\n' "$key" "$bin/qlnk513s"
    printf '\n[%s\\Common\\Tools\\Programs]\n' "$key"
    printf '\n[%s\\Common\\Tools\\Programs\\0]\n"Title"="simrun"\n"PathName"="%s"\n"Options"=""\n' "$key" "$bin/simrun"
  } > "$store"
}
export M513_STAND_IN_COMMON="$bin/UxCmn.so" M513_STAND_IN_BUILD="\"$bin/qasm513s\" -cpu KQ51242 bad.asm"

# The build through the runner, the next-error command twice (the second
# error selected), then the output bar floated by its docking command.
profile
cat > english.txt << EOF
until-closed 30000 splash
command 39990
until 30000 E4629A
command 36138
command 36138
until 30000 4 : 1
shot $shots/uxcmn_bars.png
command 36104
until-open 30000 bar59432
screen $shots/uxcmn_floating_output.png
quit
EOF
run english 0
shot_ok uxcmn_bars.png uxcmn_floating_output.png
grep -qiF 'tools\programs]' "$store" || { echo "the tools list was not written back"; cat "$store"; fail=1; }

profile
sed "s/uxcmn_bars/uxcmn_bars_japanese/; /36104/,/screen/d" english.txt > japanese.txt
LUMLANG=SJIS run japanese 0
shot_ok uxcmn_bars_japanese.png
exit "$fail"
