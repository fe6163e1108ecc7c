# Sourced by smoke.sh: the settings dialogs of the Project and Setup menus
# over the C example's workspace, in English and in Japanese: a
# configuration added (then cancelled), the build configurations, the workspace's debug
# behaviours, the editor list, the environment sheet on both its pages and
# the end-message colours its details button opens.
#
# Uses smoke.sh's $work, $shots, run, shot_ok and fail.

environment_dialogs() {
  local name=$1 suffix=$2
  cat > "$name.txt" << EOF
until 30000 "app.prj"
answer dialog 5292 6144 shot $shots/env-configs$suffix.png cancel
answer dialog 5287 set 6121 Release ok shot $shots/env-new-config$suffix.png
command 33336
until-closed 30000 dialog5292
answer dialog 5293 cancel shot $shots/env-build-configs$suffix.png
command 33338
until-closed 30000 dialog5293
answer dialog 5295 cancel shot $shots/env-workspace$suffix.png
command 33328
until-closed 30000 dialog5295
answer dialog 5201 set 5412 vi set 5410 /bin/sh set 5411 %f 5404,cancel shot $shots/env-editor$suffix.png
command 33404
until-closed 30000 dialog5201
answer dialog 5203 cancel shot $shots/env-sheet$suffix.png
command 33400
until-closed 30000 dialog5203
answer dialog 5203 select 12320 1 6032,cancel shot $shots/env-sheet-workspace$suffix.png
answer dialog 5279 cancel shot $shots/env-end-colours$suffix.png
command 33400
quit
EOF
  run "$name" 0 "$work/c/app.wsp"
  shot_ok "env-configs$suffix.png" "env-new-config$suffix.png" "env-build-configs$suffix.png" "env-workspace$suffix.png" \
    "env-editor$suffix.png" "env-sheet$suffix.png" "env-sheet-workspace$suffix.png" "env-end-colours$suffix.png"
}

environment_dialogs environment ""
LUMLANG=SJIS environment_dialogs environment_ja _ja
