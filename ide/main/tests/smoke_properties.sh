# Sourced by smoke.sh: the file property sheet of a C source of the
# example project after its Make and an include analysis (Project menu),
# opened from the source's context menu on the project page: the general
# page, the dependency page listing the example's header, the output
# page. Once in English, once in Japanese.
#
# Uses smoke.sh's $work, $shots, run, shot_ok and fail, and the made
# example in $work/c.
properties() {
  local name=$1 suffix=$2 updated='The dependencies have been updated'
  [ -n "$suffix" ] && updated='依存関係は更新されました'
  cat > "$work/$name.txt" << EOF
until 30000 "app.prj"
command 33340
until 60000 $updated
drag page6800 0 0
until-focus 10000 page6800
key Home
key Down
key Down
key Down
key Down
key Down
key Down
answer dialog 5212 shot $shots/prop-general$suffix.png select 12320 1 select 5501 0 shot $shots/prop-deps$suffix.png select 12320 2 shot $shots/prop-output$suffix.png cancel
key Shift+F10
until-menu 10000
key Up
key Up
key Return
answer message no
quit
EOF
  run "$name" 0 "$work/c/app.wsp"
  shot_ok "prop-general$suffix.png" "prop-deps$suffix.png" "prop-output$suffix.png"
}
properties props ""
LUMLANG=SJIS properties props_ja _ja
