# Sourced by smoke.sh: a user's road through the project page, in English
# and in Japanese. New workspace from the File menu, the sheet filled as a
# person types it (name, directory, the KQ51242), the project made; the C
# example's sources and the library routine added through the member
# chooser from the project's context menu; the page with them
# (prj-tree.png); then Build from the same menu, whose output window shows
# the suite's compiler, assembler and linker runs, and the module on disk.
#
# Uses smoke.sh's $work, $src, $shots, run, shot_ok and fail.

# road NAME SUFFIX: the road in a folder of its own, the pictures named
# with SUFFIX. The sources wait in a folder of the one the project is
# made in, as a user's own do; the chooser opens in the project's folder
# and takes their names with that folder's, as typed into its name field.
road() {
  local name=$1 suffix=$2 dir=$work/$1/app
  mkdir -p "$dir/src"
  cp "$src/../../../examples/c/"{main.c,filter.c,filter.h,stack.asm} "$src/../../../examples/sum.asm" "$dir/src/"
  local files='\"src/main.c\" \"src/filter.c\" \"src/filter.h\" \"src/stack.asm\" \"src/sum.asm\"'
  # The project's pop-up menu and its submenu of members, by items the
  # workspace's menu does not have.
  local remove_project='Remove project' files_item='Files...'
  [ -n "$suffix" ] && remove_project='ﾌﾟﾛｼﾞｪｸﾄの削除' files_item='ﾌｧｲﾙ...'
  cat > "$name.txt" << EOF
answer dialog 5206 set 5456 app set 5455 $dir select 5453 4 select 5454 0 ok shot $shots/prj-road-sheet$suffix.png
command 33002
until 30000 "app.prj"
until-closed 30000 splash
drag page6800 0 0
until-focus 10000 page6800
key Up
key Up
key Up
key Up
key Up
key Up
key Down
key Shift+F10
until-menu 10000 $remove_project
screen $shots/prj-road-menu$suffix.png
key Down
key Down
key Down
key Right
until-menu 10000 $files_item
answer dialog 5205 set 1152 "$files" ok shot $shots/prj-road-chooser$suffix.png
key Return
until 30000 sum.asm
until-focus 10000 page6800
key Down
key Right
key Up
drag 203 350 260 0
shot $shots/prj-tree$suffix.png
key Shift+F10
until-menu 10000 $remove_project
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Return
until 120000 $(no_errors_text "$suffix")
shot $shots/prj-road-build$suffix.png
answer message yes
quit
EOF
  run "$name" 0
  shot_ok "prj-road-sheet$suffix.png" "prj-road-menu$suffix.png" "prj-road-chooser$suffix.png" \
    "prj-tree$suffix.png" "prj-road-build$suffix.png"
  [ -f "$dir/app.prj" ] || { echo "$name: the sheet made no project"; ls -R "$work/$name" 2>&1; cat "$name.out"; fail=1; }
  # The compiler's, the assembler's and the linker's own outputs.
  local out
  for out in OBJ/main.obj OBJ/filter.obj OBJ/stack.obj OBJ/sum.obj ABS/app.abs; do
    [ -s "$dir/Debug/$out" ] || { echo "$name: the build wrote no $out"; ls -R "$dir" 2>&1; cat "$name.out"; fail=1; }
  done
}

road road ""
LUMLANG=SJIS road road_ja _ja
