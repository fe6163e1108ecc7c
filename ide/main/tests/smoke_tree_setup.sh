# Sourced by smoke.sh: a new project's set-up file (listed in the Debug
# folder, not made yet) and the project tree's "Change settings..." on it:
# chosen from the tree's menu the set-up wizard opens; cancelled it leaves
# no file; in Japanese, finished with the simulator, it writes the set-up
# and the tree marks it as the current one; the command sent by its
# number opens the wizard too, and its Cancel leaves the written file as
# it was.
#
# Uses smoke.sh's $work, $shots, $src, $bin, run, shot_ok and fail.
tree_setup=$work/tree_setup
mkdir -p "$tree_setup" && cp "$src/../../../examples/c/"{main.c,filter.c,filter.h,stack.asm} "$tree_setup/" && (
  cd "$tree_setup" && "$bin/prjrun" new app.prj --chip KQ51242 &&
    "$bin/prjrun" add app.prj "$(dirname "$bin")/lib/513/crt0_513.obj" main.c filter.c filter.h stack.asm
) > tree_setup.prj.out 2>&1 || { echo "tree_setup: the project was not made"; cat tree_setup.prj.out; fail=1; }
sup=$tree_setup/Debug/app.sup
# The wizard's sheet, its Next and Finish, the debugger kind list; the
# tree's command.
wizard=5271 next=12324 finish=12325 kinds=5881 change_setup=37055

# The set-up file chosen in the tree: the eleventh item opened, its first
# child.
tree_setup_choose() {
  cat << EOF
until 30000 "app.prj"
until-closed 30000 splash
drag page6800 0 0
until-focus 10000 page6800
key Down, Down, Down, Down
key Down, Down, Down, Down
key Down, Down, Down
key Right
key Down
EOF
}

# tree_setup_run NAME SUFFIX ANSWERS: the tree's menu's "Change
# settings..." on the set-up file, the wizard answered so.
tree_setup_run() {
  # The set-up file's own pop-up menu, by its item that changes it.
  local change='Change set-up...'
  [ "$2" = -sjis ] && change='設定変更...'
  { tree_setup_choose; cat << EOF
key Shift+F10
until-menu 10000 $change
key Down, Down
screen $shots/tree-setup-menu$2.png
answer dialog $wizard $3
key Return
until-closed 30000 dialog$wizard
screen $shots/tree-setup-after$2.png
quit
EOF
  } > "$work/$1.txt"
  if [ "$2" = -sjis ]; then LUMLANG=SJIS run "$1" 0 "$tree_setup/app.wsp"; else run "$1" 0 "$tree_setup/app.wsp"; fi
}

tree_setup_run tree_setup_cancel "" "shot $shots/tree-setup-wizard.png cancel"
shot_ok tree-setup-menu.png tree-setup-wizard.png tree-setup-after.png
[ -e "$sup" ] && { echo "tree_setup: the cancelled wizard left a set-up file"; ls -l "$sup"; fail=1; }

tree_setup_run tree_setup_finish -sjis "$next select $kinds 1 $next shot $shots/tree-setup-wizard-sjis.png $next $next $finish"
shot_ok tree-setup-menu-sjis.png tree-setup-wizard-sjis.png tree-setup-after-sjis.png
for key in 'Type=1' 'Virtual CPU File=Wv513f1.so'; do
  tr -d '\r' < "$sup" 2> /dev/null | grep -qx "$key" || { echo "tree_setup: the set-up file has no $key"; fail=1; }
done

# Sent by its number, on the set-up file chosen: the wizard again.
cp "$sup" "$work/tree_setup.sup" 2> /dev/null
{ tree_setup_choose; cat << EOF
answer dialog $wizard shot $shots/tree-setup-by-number.png cancel
command $change_setup
quit
EOF
} > "$work/tree_setup_command.txt"
run tree_setup_command 0 "$tree_setup/app.wsp"
shot_ok tree-setup-by-number.png
cmp -s "$sup" "$work/tree_setup.sup" || { echo "tree_setup: a cancelled wizard changed the set-up file"; fail=1; }
