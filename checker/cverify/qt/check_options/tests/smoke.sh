#!/usr/bin/env bash
# The check-option sheet as a person sees it: cverify under an Xvfb of
# its own, the sheet opened from the Tools menu's command on the 513
# family with a group ticked on the check-item page, each page shot, a
# user macro added, and OK; then the 513 option file holds the macro and
# the group's messages. Then the compile-option dialog with its option
# summary and optimisation details.
#
#   smoke.sh CVERIFY SHOT_DIR
set -u
cverify=$1 shots=$2
program=$cverify smoke=cverify_chkopt_smoke screen=1600x1000
. "$(dirname "$0")/../../../../../tests/xvfb_session.sh"
unset LUMLANG LUMTRA
store_dir="$XDG_CONFIG_HOME/meridax513/registry/software/kelvora/meridax"
mkdir -p "$store_dir"
# The tips seen, the 513 family chosen, and the group of messages
# 8200-8299 ticked (its messages covered), as a user left them.
cat > "$store_dir/c verifier.reg" << 'EOF2'
REGEDIT4

[Software\Kelvora\Meridax\C Verifier\Options]
"Target"=dword:00000001

[Software\Kelvora\Meridax\C Verifier\Options\ChkOptQcc513]
"XMQualityB"=dword:00000001
"W8200"=dword:00000002
"W8202"=dword:00000002
"W8203"=dword:00000002
"W8206"=dword:00000002
"W8207"=dword:00000002
"W8208"=dword:00000002
"W8210"=dword:00000002
"W8211"=dword:00000002
"W8213"=dword:00000002

[Software\Kelvora\Meridax\C Verifier\Tip]
"StartUp"=dword:00000000
"ColdStart"=dword:00000001
EOF2

cat > "$work/sheet.txt" << EOF2
until-closed 30000 splash
answer dialog 32802 shot $shots/cverify_chkopt_target.png select 12320 1 shot $shots/cverify_chkopt_folders.png select 12320 2 set 307 SMOKE_MACRO set 309 7 303 shot $shots/cverify_chkopt_macros.png select 12320 3 shot $shots/cverify_chkopt_items.png ok
command 32802
quit
EOF2
run sheet 0
shot_ok cverify_chkopt_target.png cverify_chkopt_folders.png cverify_chkopt_macros.png cverify_chkopt_items.png
opt="$XDG_CONFIG_HOME/meridax513/cverify/QCC513CHK.opt"
grep -q -- '-D "SMOKE_MACRO=7"' "$opt" || { echo "the macro did not reach the option file"; cat "$opt"; fail=1; }
grep -q -- '--Xmessage "W8200, W8202' "$opt" || { echo "the ticked group did not reach the option file"; cat "$opt"; fail=1; }

# The compile-option dialog on the 513 family with its option summary
# beside it, then the optimisation details of its level over it.
cat > "$work/compile.txt" << EOF2
until-closed 30000 splash
answer dialog 807 154 screen $shots/cverify_compile_options.png 203 ok
answer dialog 809 screen $shots/cverify_compile_levels.png cancel
command 32808
quit
EOF2
run compile 0
shot_ok cverify_compile_options.png cverify_compile_levels.png
exit "$fail"
