# Sourced by smoke.sh: the file property sheet of a C source of the
# example project after its Make and an include analysis (Project menu),
# opened from the source's context menu on the project page: the general
# page, the dependency page listing the example's header, the output
# page. Once in English, once in Japanese.
#
# Uses smoke.sh's $work, $shots, run, shot_ok and fail, and the made
# example in $work/c.
properties() {
  local name=$1 suffix=$2
  cat > "$work/$name.txt" << EOF
wait 1200
command 33340
wait 2500
drag page6800 0 0
key Home
key Down
key Down
key Down
key Down
key Down
key Down
wait 300
answer dialog 5212 shot $shots/prop-general$suffix.png select 12320 1 select 5501 0 shot $shots/prop-deps$suffix.png select 12320 2 shot $shots/prop-output$suffix.png cancel
key Shift+F10
wait 300
key Up
key Up
wait 200
key Return
wait 4000
answer message no
quit
EOF
  run "$name" 0 "$work/c/app.wsp"
  shot_ok "prop-general$suffix.png" "prop-deps$suffix.png" "prop-output$suffix.png"
}
properties props ""
LUMLANG=SJIS properties props_ja _ja
