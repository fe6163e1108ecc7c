# Sourced by smoke.sh: the Setup menu's user-tool and error-jump dialogs,
# in English and in Japanese. Two tools are set (the second with a run
# folder that does not exist yet, made on the question), the dialog opened
# again shows them with the first selected (tools-dialog.png), the Setup
# menu's tool list names them (tools-menu.png); an error-jump
# pattern is set after the built-in ones, and the list shown with a
# built-in one selected, Delete and Apply grey (errjmp-dialog.png).
#
# Each road has a profile of its own. Uses smoke.sh's $work, $shots, run, shot_ok and fail.

# tools_road NAME SUFFIX
tools_road() {
  local name=$1 suffix=$2 folder=$work/$1/run saved=$XDG_CONFIG_HOME
  # A profile of its own: each road starts without tools.
  export XDG_CONFIG_HOME=$work/$1/cfg
  cat > "$name.txt" << EOF
until-closed 30000 splash
answer dialog 5213 set 5522 Lint set 5523 /bin/sh set 5521 "-c %f" check 5519 1 5514,ok
command 33402
until-closed 30000 dialog5213
answer dialog 5213 set 5522 Count set 5523 wc set 5521 %f set 5520 $folder 5514,ok
answer message yes
command 33402
until-closed 30000 dialog5213
answer dialog 5213 select 5524 0 cancel shot $shots/tools-dialog$suffix.png
command 33402
until-closed 30000 dialog5213
menu 5/14
until-menu 10000 Count
screen $shots/tools-menu$suffix.png
menu close
answer dialog 5204 set 5442 "%f:%l: %*" set 5441 gcc 5436,ok
command 33406
until-closed 30000 dialog5204
answer dialog 5204 select 5443 0 cancel shot $shots/errjmp-dialog$suffix.png
command 33406
quit
EOF
  run "$name" 0
  export XDG_CONFIG_HOME=$saved
  shot_ok "tools-dialog$suffix.png" "tools-menu$suffix.png" "errjmp-dialog$suffix.png"
  [ -d "$folder" ] || { echo "$name: the tool's run folder was not made"; cat "$name.out"; fail=1; }
}

tools_road tools ""
LUMLANG=SJIS tools_road tools_ja _ja
