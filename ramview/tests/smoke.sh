#!/usr/bin/env bash
# The viewer as a person sees it: ramview under an Xvfb of its own, driven
# by UI scripts, leaving PNGs in the screenshot folder: a generated RAW log
# with 8-, 16- (odd address) and 32-bit channels in all three display
# modes, zoomed and after a search; the same log as CSV; the channel,
# colour and search dialogs; the Japanese texts; and a log that cannot be
# opened, which ends the program with its message.
#
#   smoke.sh RAMVIEW LOGGEN SHOT_DIR
set -u
ramview=$1 loggen=$2 shots=$3
program=$ramview smoke=ramview_smoke screen=1280x900
. "$(dirname "$0")/../../tests/xvfb_session.sh"
unset LUMLANG

"$loggen" "$work/trace.srl" 64 && "$loggen" "$work/trace.csv" 64 || { echo "no logs"; exit 1; }

# Each log comes back with its display: channels in the three modes.
entry() {  # entry N PATH
  local k="HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\RamView\\FILE_0$1"
  cat << EOR

[$k]
"FileName"="$2"
"cursor_smplUP"=dword:00000000
"cursor_smplLOW"=dword:0000000c
"start_smplUP"=dword:00000000
"start_smplLOW"=dword:00000000
"end_smplUP"=dword:00000000
"end_smplLOW"=dword:0000001e
"range"=dword:00000001
"Filter"=dword:00000000
"ChannelNum"=dword:00000004
EOR
  local i=0
  for ch in "00001000 counter 8 1 0 ff" "00001003 sine 16 2 1 ffff" "00001004 ramp32 32 3 2 ffffffff" "00001001 flags 8 4 0 ff"; do
    set -- $ch
    printf '\n[%s\\ChannelInfo0%d]\n"address"=dword:%s\n"symbol"="%s"\n"bit_num"=dword:%08x\n"bit_num_show"=dword:%08x\n"Show"=dword:%08x\n"bits"=dword:ffffffff\n"mode"=dword:%08x\n"min"=dword:00000000\n"max"=dword:%s\n' \
      "$k" "$i" "$1" "$2" "$3" "$3" "$4" "$5" "$6"
    i=$((i + 1))
  done
}
reg="$XDG_CONFIG_HOME/meridax513/registry/software/kelvora/meridax"
mkdir -p "$reg"
{ echo REGEDIT4; entry 0 "$work/trace.srl"; entry 1 "$work/trace.csv"; } > "$reg/ramview.reg"


cat > "$work/raw.txt" << EOF2
shot $shots/ramview_raw_modes.png
command 32787
command 32787
command 32787
command 32787
shot $shots/ramview_raw_zoomed.png
command 32781
command 32781
shot $shots/ramview_raw_search.png
quit
EOF2
run raw 0 "$work/trace.srl"
shot_ok ramview_raw_modes.png ramview_raw_zoomed.png ramview_raw_search.png

printf 'shot %s\nquit\n' "$shots/ramview_csv.png" > "$work/csv.txt"
run csv 0 "$work/trace.csv"
shot_ok ramview_csv.png

cat > "$work/dialogs.txt" << EOF2
answer dialog 102 ok shot $shots/ramview_channel_dialog.png
command 32780
answer dialog 105 ok shot $shots/ramview_colour_dialog.png
command 32782
answer dialog 104 ok shot $shots/ramview_search_dialog.png
command 32774
answer dialog 57606 cancel shot $shots/ramview_print_setup.png
command 57606
quit
EOF2
run dialogs 0 "$work/trace.srl"
shot_ok ramview_channel_dialog.png ramview_colour_dialog.png ramview_search_dialog.png ramview_print_setup.png

cat > "$work/sjis.txt" << EOF2
shot $shots/ramview_sjis.png
answer dialog 104 ok shot $shots/ramview_sjis_search_dialog.png
command 32774
quit
EOF2
LUMLANG=SJIS run sjis 0 "$work/trace.srl"
shot_ok ramview_sjis.png ramview_sjis_search_dialog.png

# Every text of the window (its menus after their update pass, its bar)
# and of the search dialog, audited in both interfaces; the channels'
# names are the log's.
for lang in en ja; do
  cat > "$work/texts_$lang.txt" << EOF2
allow english counter
allow english sine
allow english ramp32
allow english flags
texts $work/ramview_texts_$lang.txt
answer dialog 104 texts $work/ramview_search_texts_$lang.txt ok
command 32774
quit
EOF2
  if [ "$lang" = ja ]; then LUMLANG=SJIS run "texts_$lang" 0 "$work/trace.srl"; else run "texts_$lang" 0 "$work/trace.srl"; fi
  texts_ok "ramview_texts_$lang.txt" "ramview_search_texts_$lang.txt"
done

# A log that cannot be opened: its message, then the program ends.
printf 'answer message ok\nquit\n' > "$work/bad.txt"
run bad 1 "$work/missing.srl"
printf 'RAM Logger RAW DATA\ngarbage' > "$work/bad.srl"
run bad 1 "$work/bad.srl"

exit "$fail"
