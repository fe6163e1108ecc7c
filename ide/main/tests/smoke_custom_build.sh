# Sourced by smoke.sh: the customize-build dialog over the C example whose
# project holds two steps, one before each compile and one after the link
# (custom-build.png, and in Japanese custom-build-ja.png); then a Make from
# the build toolbar whose output window shows the steps' own lines among
# the tools' (custom-build-make.png), and the files the steps wrote.
#
# Uses smoke.sh's $work, $src, $bin, $shots, run, shot_ok and fail.

cb=$work/cb
mkdir -p "$cb" && cp "$src/../../../examples/c/"{main.c,filter.c,filter.h,stack.asm} "$cb/" && (
  cd "$cb" && "$bin/prjrun" new app.prj --chip KQ51242 &&
    "$bin/prjrun" add app.prj "$(dirname "$bin")/lib/513/crt0_513.obj" main.c filter.c filter.h stack.asm &&
    "$bin/prjrun" options app.prj linker --other "-rg 0 -sc CODE+DCONST+CONST_*+DIRCONST+CONST+DTRANS+DCLEAR=_ROM_1_,DIRDATA+DIRINIT+INIT+DATA+CINIT+STACK=0x190 -e __start"
) > cb.out 2>&1 || { echo "the customize-build example was not made"; cat cb.out; fail=1; }

# The two steps as the dialog stores them in the project's sections.
step() {  # step TITLE PROGRAM OPTION
  printf 'Count=1\nT0-Title=%s\nT0-ExeName=%s\nT0-Option=%s\nT0-Directory=%%(PRJPATH)\nT0-Disable=0\n' "$1" "$2" "$3"
  printf 'T0-AddOptDialog=0\nT0-AddOption=\nT0-UseOutput=1\nT0-FileDataCount=0\n'
}
before=$(step "Mark the compile" /bin/sh '-c "echo %(FILE[NAME]) >> marker.txt; echo STEP-BEFORE %(FILE[NAME])"')
after=$(step "Copy the module" /bin/cp '-v %(LOADMODULEFILE) copy.abs')
# The file's lines end in CR LF.
awk -v before="$before" -v after="$after" '
  function out(text) { gsub(/\n/, "\r\n", text); print text "\r" }
  skip && /^Count=/ { skip = 0; next }
  { print }
  $0 == "[CcBefore]\r" { out(before); skip = 1 }
  $0 == "[LnkAfter]\r" { out(after); skip = 1 }
' "$cb/app.prj" > "$cb/app.prj.new" && mv "$cb/app.prj.new" "$cb/app.prj"

printf 'until 30000 "app.prj"\nuntil-closed 30000 splash\nanswer dialog 5277 shot %s ok\ncommand 33332\nuntil-closed 30000 dialog5277\ncommand 36610\nuntil 120000 were detected.\nshot %s\nanswer message no\nquit\n' \
  "$shots/custom-build.png" "$shots/custom-build-make.png" > cbuild.txt
run cbuild 0 "$cb/app.wsp"
shot_ok custom-build.png custom-build-make.png
[ "$(cat "$cb/marker.txt" 2>/dev/null)" = "$(printf 'main\nfilter')" ] ||
  { echo "the step before each compile did not run once a source"; cat cbuild.out; fail=1; }
cmp -s "$cb/copy.abs" "$cb/Debug/ABS/app.abs" || { echo "the step after the link copied no module"; cat cbuild.out; fail=1; }

printf 'until 30000 "app.prj"\nanswer dialog 5277 shot %s cancel\ncommand 33332\nquit\n' "$shots/custom-build-ja.png" > cbuild_ja.txt
LUMLANG=SJIS run cbuild_ja 0 "$cb/app.wsp"
shot_ok custom-build-ja.png

# Without a display the same command's dialog is answered by the console.
"$hqrun" --cmd 33332 "$cb/app.wsp" > cbuild_hq.out 2>&1 || { echo "hqrun --cmd 33332 failed"; cat cbuild_hq.out; fail=1; }
