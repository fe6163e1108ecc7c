#!/usr/bin/env bash
# cverify-opt end to end: the factory defaults of an empty settings
# folder, a project's options printed and written, and the 513 family's
# option files of a table of settings accepted by the suite's compiler
# driver when it runs through chkpick as the checker's compile run runs it.
#   cverify_opt.sh CVERIFY_OPT QCC513S CHKPICK TOOL_ROOT
set -u
tool=$1 qcc=$2 pick=$3 root=$4
scratch=${TMPDIR:-/tmp}
{ [ -d "$scratch" ] && [ -w "$scratch" ]; } || scratch=/tmp
work=$(mktemp -d "$scratch/cverify_opt.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
unset LUMLANG
fail=0
bad() {
  echo "FAIL: $*"
  fail=1
}

# An empty settings folder: four default files, then none again.
cfg=$work/cfg
[ "$("$tool" --settings "$cfg" defaults)" = 4 ] || bad "defaults: not four files"
for f in QCC742CMP QCC513CMP QCC318CMP ANSI32CMP; do
  file=$cfg/meridax513/cverify/$f.opt
  [ -s "$file" ] || bad "defaults: $f.opt missing or empty"
  [ "$(tail -c 1 "$file")" = " " ] || bad "defaults: $f.opt does not end in one blank"
  [ "$(wc -l < "$file")" = 0 ] || bad "defaults: $f.opt holds a line end"
done
[ "$("$tool" --settings "$cfg" defaults)" = 0 ] || bad "defaults: a second run wrote files again"
"$tool" --settings "$cfg" load 513 | grep -qx 'Options\\CompOptQcc513\\OptLev1\\OptUnRoll=1' ||
  bad "defaults: the 513 family's stored OptLev1 does not unroll"
[ "$("$tool" --settings "$cfg" text 513)" = "$(cat "$cfg/meridax513/cverify/QCC513CMP.opt")" ] ||
  bad "defaults: the default file is not what the writer makes of the stored defaults"

# The compiler folder comes from the settings, the options from the project.
reg_dir=$cfg/meridax513/registry/software/kelvora/meridax
mkdir -p "$reg_dir"
printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\C Verifier\\Options\\CompOptQcc513]\r\n"CompInsDir"="%s"\r\n' \
  "$root" > "$reg_dir/c verifier.reg"
mkdir -p "$work/prj/my inc"
printf 'int twice(int x) { return x + x; }\n' > "$work/prj/t.c"

# Each row: the name of the case, then the keys of the project file as
# section/key=value separated by "; ", the 513 family's section being
# the default one.
cases=(
  "defaults|"
  "level0|OptimizeLevel=0; OptLev0/OptFloating=1"
  "level1|OptimizeLevel=1"
  "level3|OptimizeLevel=3; OptLev3/OptParamArea=1; OptLev3/OptAlias=1"
  "level4|OptimizeLevel=4"
  "size|OptimizeLevel=5"
  "speed|OptimizeLevel=6"
  "level7|OptimizeLevel=7"
  "warning0|WarningLevel=0"
  "warning8|WarningLevel=8; ExecMode=0"
  "warning9|WarningLevel=9"
  "medium|MemoryModel=1"
  "compact|MemoryModel=2"
  "large|MemoryModel=3; FunctionInterface=1; SetConstRamArea=1"
  "model4|MemoryModel=4"
  "switches|DebugInfo=1; StackInfo=1; DefaultOptionFile=0; OptCommon513/CppComment=1; OptCommon513/CommentIn=1"
  "language|LangSignChar=1; LangSignBit=1; LangLevel=0; LangIntLib=0; LangVolatile=0; LangITRON=1"
  "inline_all|OptLev2/OptInlineAllFunc=1; OptLev2/OptInlineFunc=1; OptLev2/OptSpecifyFuncCnt=1; OptLev2/OptSpecifyFunc0=twice"
  "inline_names|OptLev2/OptInlineFunc=1; OptLev2/OptSpecifyFuncCnt=2; OptLev2/OptSpecifyFunc0=twice; OptLev2/OptSpecifyFunc1=other"
  "inline_auto|OptLev2/OptInlineLine=1; OptLev2/OptSpecifyLine=12"
  "renames|OutMemSmall/OutputSecNameCODE=MYCODE; OutMemSmall/OutputSecAddrCODE=0xFE0000; OutMemSmall/OutputSecNameIO=; OutMemSmall/OutputCComment=1; OutMemSmall/OutputAssembleList=1"
  "chip_16lx|OptCommon513/Chip=RQN16LX"
  "chip_16f|OptCommon513/Chip=RQN16F"
  "chip_16fx|OptCommon513/Chip=RQN16FX"
  "paths|OptCommon513/IPathCnt=1; OptCommon513/User_Inc0=$work/prj/my inc; OptCommon513/MacCnt=2; OptCommon513/User_Mac0=ONE=1; OptCommon513/User_Mac1=TWO"
  "other|OtherOptCnt=2; OtherOption0=-cmsg; OtherOption1=-Xcwno"
)
for row in "${cases[@]}"; do
  name=${row%%|*}
  keys=${row#*|}
  prj=$work/prj/$name.cpj
  # One block per section: in a profile the first of equal sections wins.
  declare -A body=([Options\\OptCommon513]=$'CpuType=KQ51254\r\n')
  IFS=';' read -ra pairs <<< "$keys"
  for kv in "${pairs[@]}"; do
    kv=${kv# }
    key=${kv%%=*} value=${kv#*=}
    case $key in
      OptCommon513/*) section='Options\OptCommon513' key=${key#*/} ;;
      */*) section="Options\\CompOptQcc513\\${key%%/*}" key=${key#*/} ;;
      *) section='Options\CompOptQcc513' ;;
    esac
    body[$section]+="$key=$value"$'\r\n'
  done
  for section in "${!body[@]}"; do printf '[%s]\r\n%s' "$section" "${body[$section]}"; done > "$prj"
  unset body
  out=$("$tool" --settings "$cfg" --project "$prj" write 513 2> "$work/err") || {
    bad "$name: write failed: $(cat "$work/err")"
    continue
  }
  [ "$out" = "$work/prj/QCC513CMP.opt" ] || bad "$name: written to $out"
  opt=$work/prj/QCC513CMP.opt
  cp "$opt" "$work/$name.opt"
  grep -q -- "-I \"$root/lib/513/include\" " "$opt" || bad "$name: no compiler include folder in $(cat "$opt")"
  (cd "$work/prj" && "$pick" "$work/compile.log" "$qcc" -f "$opt" -c t.c) > /dev/null 2>&1
  status=$?
  if [ "$status" != 0 ] || grep -q '\*\*\* [EF]' "$work/compile.log"; then
    bad "$name: the compiler refused $(cat "$opt"): $(head -c 400 "$work/compile.log")"
  fi
done

# What the rows above must have made of the settings.
has() { grep -q -- "$2" "$work/$1.opt" || bad "$1: no '$2' in $(cat "$work/$1.opt")"; }
has level7 '^-S  -w 1 '
has warning9 ' -O 2  -model SMALL '
has model4 ' -w 1  -cpu KQ51254 '
has large ' -model LARGE -rp -cpu KQ51254 .*-ramconst '
has inline_all ' -K UNROLL -x- '
has inline_names ' -x twice,other '
has inline_auto ' -xauto 12 '
has renames '-INF SRCIN -INF LIST -s CODE=MYCODE,CODE,0xFE0000 '
has chip_16lx ' -D __CPU_16LX__ -D __CPU_KQ51254__ '
has paths "-I \"$work/prj/my inc\" -I \"$root"
has other ' -cmsg -Xcwno $'
grep -q -- '-s IO=' "$work/renames.opt" && bad "renames: an empty name still renames IO"

# Bad input: a project path that is a folder loads the defaults and is
# never replaced; an option folder that is a file is reported.
mkdir -p "$work/dir.cpj"
"$tool" --settings "$cfg" --project "$work/dir.cpj" load 742 | grep -qx 'Options\\CompOptQcc742\\ExecMode=1' ||
  bad "folder project: no defaults"
printf 'x' > "$work/plain"
"$tool" --project "$work/plain/p.cpj" --settings "$cfg" write 318 > /dev/null 2> "$work/err"
[ $? = 1 ] && grep -q 'QCC318CMP.opt' "$work/err" || bad "option folder that is a file: not reported ($(cat "$work/err"))"
[ "$(cat "$work/plain")" = x ] || bad "option folder that is a file: the file changed"
"$tool" --settings "$cfg" write 999 2> /dev/null && bad "an unknown family was taken"
exit $fail
