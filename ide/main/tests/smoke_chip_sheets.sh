# Sourced by smoke.sh: the two chip set-up sheets opened from the MCU page
# of the project settings dialog on a copy of the C example (chip
# KQ51242). The CPU-information sheet's RAM page is shot
# (chip-info-ram.png) and the standby control register's address set to
# 0x1234 on its STBYC page, OK. Then the CPU-execution sheet: on its
# access-area page the range 1000 to 1FFF is added and the sheet
# shot (chip-exec-sheet.png), on the next page the exception on execution
# from internal RAM is enabled; OK closes the sheet, then the settings
# dialog; a Make from the build toolbar still makes the module, and the
# project saved on leaving holds the address among its CPU information
# and the area and the switch in its chip set-up text. Once more in
# Japanese, the pictures only.
#
# Uses smoke.sh's $work, $shots, run, shot_ok and fail; the C example in
# $work/c.

chip_sheets() {  # chip_sheets SUFFIX
  local sfx=$1 dir=$work/chip$1 make
  rm -rf "$dir" && cp -r "$work/c" "$dir" && rm -f "$dir/Debug/ABS/app.abs"
  # The Make and its summary line only in English: the Japanese run takes
  # the pictures, and its summary reads in Japanese.
  make=$'command 36610\nuntil 120000 were detected.'
  [ -n "$sfx" ] && make=
  cat > "chip_sheets$sfx.txt" << EOF
until 30000 "app.prj"
answer dialog 5284 select 12320 1 6106,6107,ok
answer dialog 8336 select 12320 1 shot $shots/chip-info-ram$sfx.png select 12320 4 set 5821 0x1234 ok
answer dialog 8001 select 12320 1 set 6626 1000 set 6623 1FFF 6620 shot $shots/chip-exec-sheet$sfx.png select 12320 2 check 6619 1 ok
command 33330
until-closed 30000 dialog5284
$make
answer message yes
quit
EOF
  run "chip_sheets$sfx" 0 "$dir/app.wsp"
  shot_ok "chip-info-ram$sfx.png" "chip-exec-sheet$sfx.png"
}

chip_sheets ""
grep -q '0x001000:0x001FFF,0x00001000\.\.0x00001FFF,1' "$work/chip/app.prj" && grep -q '0x001234' "$work/chip/app.prj" ||
  { echo "the project does not hold the chip set-up the sheet set"; grep -n 0x "$work/chip/app.prj" | head; cat chip_sheets.out; fail=1; }
[ -f "$work/chip/Debug/ABS/app.abs" ] || { echo "the Make after the chip set-up wrote no module"; cat chip_sheets.out; fail=1; }
LUMLANG=SJIS chip_sheets _ja
