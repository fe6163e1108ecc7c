# Sourced by smoke.sh: the project tree's Properties sent by its number
# (not from the tree's menu) opens the file property sheet of the
# selected source; then the sheet opened from the tree's menu with the
# script's quit straight after, while the answer still takes its shot:
# the IDE must end cleanly (no crash under the open sheet).
#
# Uses smoke.sh's $work, $shots, run, shot_ok and fail, and the made
# example in $work/c.
cat > "$work/tree_props.txt" << EOF
until 30000 "app.prj"
drag page6800 0 0
until-focus 10000 page6800
key Home, Down, Down, Down
key Down, Down, Down
answer dialog 5212 shot $shots/tree-props-by-number.png cancel
command 37002
until-closed 30000 dialog5212
answer dialog 5212 shot $shots/tree-props-quit.png cancel
key Shift+F10
until-menu 10000
key Up, Up
key Return
answer message no
quit
EOF
run tree_props 0 "$work/c/app.wsp"
shot_ok tree-props-by-number.png tree-props-quit.png
