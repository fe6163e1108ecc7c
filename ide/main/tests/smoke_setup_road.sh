#!/usr/bin/env bash
# The road of a person who starts debugging a new project, under an Xvfb
# of its own, leaving PNGs in the screenshot folder: the C example made a
# project with prjrun and built with hqrun, then Hq513s with the real
# common, manager and debugger modules on its workspace; Start debugging
# finds the project's set-up file empty and starts the set-up wizard
# without an error first (any message box would take the script's later
# answer and fail the road), the script chooses the simulator (its one type serves
# the KQ51242's own, Wv513f1, first) with the automatic load and a batch file after it that
# runs to main, and finishes; the session opens on the file the wizard
# wrote and the source window shows main. Once in English and once in
# Japanese; then once with the wizard's pages left as they come, where the
# session the wizard made still loads the program.
#
#   smoke_setup_road.sh HQ513S HQRUN BIN_DIR SOURCE_DIR SHOT_DIR
set -u
hq=$1 hqrun=$2 bin=$3 src=$4 shots=$5
program=$hq smoke=hq513s_setup_road screen=1280x900
. "$src/../../../tests/xvfb_session.sh"
unset LUMLANG M513_STAND_IN_MANAGER
cd "$work" || exit 1
root=$(dirname "$bin")

# The wizard's sheet and its buttons; the debugger kind list and the type
# list; the commands Start debugging and Load.
wizard=5271 next=12324 finish=12325 kinds=5881 auto_load=5918 after_batch=5911
start_debug=35573

road() {  # road NAME SUFFIX [plain]: the road in a project folder of its own
  local name=$1 sfx=$2 plain=${3:-} dir=$work/$1
  mkdir -p "$dir" && cp "$src/../../../examples/c/"{main.c,filter.c,filter.h,stack.asm} "$dir/" && (
    cd "$dir" && "$bin/prjrun" new app.prj --chip KQ51242 &&
      "$bin/prjrun" add app.prj "$root/lib/513/crt0_513.obj" main.c filter.c filter.h stack.asm &&
      "$bin/prjrun" options app.prj linker --other "-rg 0 -sc CODE+DCONST+CONST_*+DIRCONST+CONST+DTRANS+DCLEAR=_ROM_1_,DIRDATA+DIRINIT+INIT+DATA+CINIT+STACK=0x190 -e __start" &&
      "$hqrun" --answer no --cmd 36610 app.wsp
  ) > "$name.prj.out" 2>&1 && [ -f "$dir/Debug/ABS/app.abs" ] ||
    { echo "$name: the C example's project was not made"; cat "$name.prj.out"; fail=1; return; }
  [ -s "$dir/Debug/app.sup" ] && { echo "$name: the new project's set-up file is not empty"; fail=1; }
  # After the automatic load the program runs to main.
  printf 'SET BREAK main\nGO\n' > "$dir/to_main.prc"
  local pages="check $auto_load 1 set $after_batch $dir/to_main.prc"
  # Plain: the wizard's pages as they come, Finish at once.
  [ -n "$plain" ] && pages=""
  # The session at main after the batch file, or at the entry loaded.
  local session='Break at main'
  [ -n "$plain" ] && session='Source:crt0.asm'
  cat > "$name.txt" << EOF
until 30000 "app.prj"
until-closed 30000 splash
answer dialog $wizard $next shot $shots/setup-wizard-road-kind$sfx.png select $kinds 1 $next shot $shots/setup-wizard-road-type$sfx.png $next $next $pages $finish
command $start_debug
until 60000 $session
shot $shots/setup-wizard-road-session$sfx.png
answer message no
quit
EOF
  run "$name" 0 "$dir/app.wsp"
  # The wizard's file, as the session that ran on it saved it again: the
  # simulator, the automatic load, the source window of main.c.
  local sup=$dir/Debug/app.sup key
  local keys=('Type=1' 'Virtual CPU File=Wv513f1.so' 'AutoLoad=Enable' 'Layer[0-9]*=2000,main.c')
  # Without the automatic load the session the wizard made loads the
  # program all the same.
  [ -n "$plain" ] && keys=('Type=1' 'Virtual CPU File=Wv513f1.so')
  for key in "${keys[@]}"; do
    tr -d '\r' < "$sup" | grep -qx "$key" || { echo "$name: the set-up file has no $key"; fail=1; }
  done
  shot_ok "setup-wizard-road-kind$sfx.png" "setup-wizard-road-type$sfx.png" "setup-wizard-road-session$sfx.png"
}

road english ""
LUMLANG=SJIS road japanese "-sjis"
road plain "-plain" plain

exit "$fail"
