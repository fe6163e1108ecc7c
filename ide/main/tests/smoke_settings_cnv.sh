# Sourced by smoke.sh: the converter page of the project settings dialog
# on a copy of the C example. The converter turned on, Intel HEX32 with
# 32-bit records and shaping chosen (settings-cnv.png); the change button
# opens the range dialog over it, where start 0, end FFFF and padding 1FF
# are typed (settings-cnv-range.png, the whole screen) and OK taken; OK;
# then a Make from the build toolbar. The converter's option file holds
# the range and the padding's low byte, and the image of the module is
# written. Once more in Japanese, the page as it was stored and the
# librarian page's list output (settings-lib_ja.png), the pictures
# only.
#
# Uses smoke.sh's $work, $shots, run, shot_ok and fail; the C example in
# $work/c.

cnv_dir=$work/cnv
rm -rf "$cnv_dir" && cp -r "$work/c" "$cnv_dir" && rm -f "$cnv_dir/Debug/ABS/app.abs"
cat > settings_cnv.txt << EOF
until 30000 "app.prj"
until-closed 30000 splash
answer dialog 5284 select 12320 6 check 6220 1 select 5622 3 select 5770 3 check 5771 1 shot $shots/settings-cnv.png 5778,ok
answer dialog 5310 set 6276 0 set 6277 FFFF set 6279 1FF screen $shots/settings-cnv-range.png ok
command 33330
until-closed 30000 dialog5284
command 36610
until 120000 were detected.
shot $shots/settings-cnv-make.png
answer message yes
quit
EOF
run settings_cnv 0 "$cnv_dir/app.wsp"
shot_ok settings-cnv.png settings-cnv-range.png
cnv_opts=$(find "$cnv_dir" -name '*.opv' 2> /dev/null)
if [ -z "$cnv_opts" ] || ! grep -q -e '-ran 0x000000,0x00FFFF' $cnv_opts || ! grep -q -e '-p 0xFF' $cnv_opts ||
  ! grep -q -e '-I32' $cnv_opts; then
  echo "the converter's option file does not hold the page's range, padding and records"
  [ -n "$cnv_opts" ] && grep -H . $cnv_opts
  fail=1
fi
cnv_hex=$(find "$cnv_dir" -name 'app.hex' 2> /dev/null | head -n1)
[ -n "$cnv_hex" ] && grep -q '^:10000000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF' "$cnv_hex" ||
  { echo "the Make wrote no image of the shaped range"; cat settings_cnv.out; fail=1; }

cat > settings_cnv_ja.txt << EOF
until 30000 "app.prj"
answer dialog 5284 select 12320 6 shot $shots/settings-cnv_ja.png select 12320 5 select 6199 1 shot $shots/settings-lib_ja.png cancel
command 33330
quit
EOF
LUMLANG=SJIS run settings_cnv_ja 0 "$cnv_dir/app.wsp"
shot_ok settings-cnv_ja.png settings-lib_ja.png
