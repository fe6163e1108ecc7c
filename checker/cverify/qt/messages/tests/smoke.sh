#!/usr/bin/env bash
# A check as a person runs it: a new project of four C sources, Check All
# through the build's chkdrv, the findings in the message list beside the
# log, then a double click on the first finding, which opens its source
# at the marked line; then the compiler environment dialog set to the
# build's own compiler and Compile All, its diagnostics in the log; once
# more with the Japanese texts, and a compile without its compiler.
#
#   smoke.sh CVERIFY SHOT_DIR
set -u
cverify=$1 shots=$2
program=$cverify smoke=cverify_check_smoke screen=1280x900
. "$(dirname "$0")/../../../../../tests/xvfb_session.sh"
unset LUMLANG LUMTRA
# The 513 family, whose compilers' message files the build makes.
store="$XDG_CONFIG_HOME/meridax513/registry/software/kelvora/meridax/c verifier.reg"
mkdir -p "$(dirname "$store")"
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\C Verifier\\Options]\n"Target"=dword:00000001\n' > "$store"
build=$(cd "$(dirname "$cverify")/.." && pwd)
# C keywords coloured, from a list of the user's own in the settings
# folder (records of 15 bytes, as the customize sheet writes them).
keywords() {
  printf '\n[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\C Verifier\\Editor]\n"CKey"=dword:00000001\n' >> "$store"
  mkdir -p "$XDG_CONFIG_HOME/meridax513/cverify"
  printf '%-15s' int void return if > "$XDG_CONFIG_HOME/meridax513/cverify/CKWFile.txt"
}
keywords

mkdir -p "$work/src"
printf 'int f(int a, int b) {\n  if (a = b) return 1;\n  return 0;\n}\n' > "$work/src/a_assign.c"
printf '/* a value\n   nobody uses */\nvoid g(int x) {\n  x;\n}\n' > "$work/src/b_expr.c"
printf 'int f(void) { return; }\n' > "$work/src/c_return.c"
printf 'int d(void) { return 4; }\n' > "$work/src/d_clean.c"

script() {  # script NAME SUFFIX PROJECT
  # The log's last line of the check, in the run's language.
  local done='The check of all files is complete.'
  [ -n "$2" ] && done='全ファイルのチェックが終了しました。'
  cat > "$work/$1.txt" << EOF2
answer dialog 829 ok
until-closed 30000 splash
until-closed 30000
answer dialog 822 set 320 $3 set 319 $work/$3 ok
answer message yes
answer message ok
command 32864
until-closed 30000
answer file $work/src/a_assign.c
command 32862
answer file $work/src/b_expr.c
command 32862
answer file $work/src/c_return.c
command 32862
answer file $work/src/d_clean.c
command 32862
command 32801
until 120000 $done
shot $shots/cverify_check_all$2.png
double w59510 40 27
shot $shots/cverify_source_marked$2.png
quit
EOF2
}
script check "" demo
run check 0
shot_ok cverify_check_all.png cverify_source_marked.png
sums=$(grep -l "^Warning=1" "$work"/demo/Summary/c/*.sum 2> /dev/null | wc -l)
[ "$sums" -ge 3 ] || { echo "the members' summaries do not hold their warnings"; ls -R "$work/demo"; fail=1; }

# The project again with a CPU the build's compiler knows and a source
# with a syntax error; the compiler environment set to the build's own
# compiler, then Compile All.
printf 'int e(void) {\n  return 1\n}\n' > "$work/src/e_error.c"
if grep -q '^CpuType=KQ51304' "$work/demo/demo.cpj"; then
  sed -i 's/^CpuType=KQ51304/CpuType=KQ51242/' "$work/demo/demo.cpj"
else
  printf '[Options\\CompOptQcc513]\r\nCpuType=KQ51242\r\n' >> "$work/demo/demo.cpj"
fi
cat > "$work/compile.txt" << EOF2
answer dialog 829 ok
until-closed 30000 splash
until-closed 30000
answer file $work/src/e_error.c
command 32862
answer dialog 832 set 409 $build/ shot $shots/cverify_compiler_env.png ok
command 32904
until-closed 30000
command 32807
until 120000 file(s) were not compiled.
shot $shots/cverify_compile_all.png
quit
EOF2
run compile 0 "$work/demo/demo.cpj"
shot_ok cverify_compiler_env.png cverify_compile_all.png
ls "$work/demo/Output/e_error.asm" > /dev/null 2>&1 && { echo "a source with a syntax error gave an assembly file"; fail=1; }
ls "$work/demo/Output/a_assign.asm" > /dev/null 2>&1 || { echo "Compile All made no assembly file in the project's output folder"; ls -R "$work/demo"; fail=1; }

# A first start of its own, so the Japanese pictures show the first layout.
export XDG_CONFIG_HOME="$work/cfg_sjis"
store="$XDG_CONFIG_HOME/meridax513/registry/software/kelvora/meridax/c verifier.reg"
mkdir -p "$(dirname "$store")"
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\C Verifier\\Options]\n"Target"=dword:00000001\n' > "$store"
keywords
script sjis _sjis demo_sjis
LUMLANG=SJIS run sjis 0
shot_ok cverify_check_all_sjis.png cverify_source_marked_sjis.png

# A compile whose compiler is not where the settings say, in Japanese:
# the message list and the log say so in Japanese words, the system's
# English nowhere.
mkdir -p "$work/nowhere"
sed -i "/CompOptQcc513\]\$/,/^\$/s|^\"CompInsDir\"=.*|\"CompInsDir\"=\"$work/nowhere\"|" "$store"
grep -q "nowhere" "$store" || { echo "the settings name no compiler folder to change"; fail=1; }
cat > "$work/compile_sjis.txt" << EOF2
answer dialog 829 ok
until-closed 30000 splash
until-closed 30000
answer message ok
command 32807
until 120000 個のファイルはコンパイルされませんでした。
shot $shots/cverify_compile_missing_sjis.png
answer file $work/missing_sjis.cmg
command 32851
quit
EOF2
LUMLANG=SJIS run compile_sjis 0 "$work/demo_sjis/demo_sjis.cpj"
shot_ok cverify_compile_missing_sjis.png
# The row the picture cuts short, whole: the cause in Japanese.
row=$(iconv -f CP932 -t UTF-8 "$work/missing_sjis.cmg" 2> /dev/null)
case $row in
  *"$work/nowhere/bin/qcc513s が見つかりません。"*) ;;
  *) echo "the compile's row does not name the missing compiler in Japanese: $row"; fail=1 ;;
esac
case $row in *"No such file"*) echo "the compile's row holds the system's English: $row"; fail=1 ;; esac
exit $fail
