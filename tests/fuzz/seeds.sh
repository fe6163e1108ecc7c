#!/usr/bin/env bash
# The seeds of a fuzz target, gathered from the tests' fixtures and the
# end-to-end cases, and made with the tools of a build:
#
#   tests/fuzz/seeds.sh TARGET SEEDS BUILD
#
# TARGET is qasm_fuzz or one of the readers' targets (README.md); SEEDS is
# the folder the seeds go into (emptied first); BUILD the build tree whose
# bin/ tools make the modules. The absolute modules' targets
# (omf_convert_fuzz, simrun_load_fuzz) get real modules besides the cases'
# ones: assembled and linked with and without debug information, and
# compiled from C by ccrun where Debian's cpp is there.
set -eu
# A command that fails ends the script, and says which it was (in a
# function too: -E), where a bare exit code would say nothing of it.
set -E
trap 'echo "seeds.sh: ${target-}: line $LINENO ended with $?" >&2' ERR
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
target=${1:?usage: seeds.sh TARGET SEEDS BUILD}
seeds=${2:?usage: seeds.sh TARGET SEEDS BUILD}
build=$(cd "${3:?usage: seeds.sh TARGET SEEDS BUILD}" && pwd)
bin=$build/bin
export LUMTRA=$build/

mkdir -p "$seeds"
rm -rf "${seeds:?}"/*
work=$(mktemp -d "${TMPDIR:-/tmp}/m513_seeds.XXXXXX")
trap 'rm -rf "$work"' EXIT
export TMP=$work
n=0
seed() {  # FILE...: copies of the files of up to 64 KiB (names cut short)
  local f name
  for f in "$@"; do
    [ -f "$f" ] && [ "$(stat -c %s "$f")" -le 65536 ] || continue
    name=$(basename "$f")
    ((${#name} <= 60)) || name=${name: -60}
    cp "$f" "$seeds/$(printf '%05d' $n)_$name"
    n=$((n + 1))
  done
}

# assemble CHIP DIR FILE.asm...: objects in DIR (those that assemble).
assemble() {
  local chip=$1 dir=$2 src
  shift 2
  for src in "$@"; do
    cp "$src" "$dir/" && (cd "$dir" && "$bin/qasm513s" "${debug[@]}" -cpu "$chip" "$(basename "$src")" > /dev/null) || true
  done
}

# The modules the absolute-module readers start from: the example
# project and the simulator cases' programs, assembled and linked with and
# without debug information, and compiled C programs.
real_modules() {
  local d dir abs
  for d in plain debug; do
    debug=()
    [ "$d" = debug ] && debug=(-g)
    dir=$work/example_$d
    mkdir -p "$dir"
    assemble KQ51242 "$dir" "$top"/examples/*.asm
    (cd "$dir" && "$bin/qlnk513s" "${debug[@]}" -cpu KQ51242 -sc CODE+LIBCODE+@INIT=_ROM_1_,INIT+VARS+STACK=_RAM_1_ \
      -o example main.obj vectors.obj sum.obj > /dev/null) || true
    seed "$dir"/*.abs "$dir"/*.obj
    for abs in "$top"/tools/simrun/tests/cases/wv513f3_*/files/*.asm; do
      dir=$work/$(basename "$abs" .asm)_$d
      mkdir -p "$dir"
      assemble KQ51673 "$dir" "$abs"
      (cd "$dir" && "$bin/qlnk513s" "${debug[@]}" -cpu KQ51673 -o prog ./*.obj > /dev/null 2>&1) || true
      seed "$dir"/*.abs
    done
  done
  if [ -x "$bin/ccrun" ] && [ -x "${M513_CPP:-/usr/bin/cpp}" ]; then
    local c
    for c in "$top"/tools/ccrun/tests/fixtures/macros.c "$top"/tools/ccrun/tests/fixtures/switch_table.c \
      "$top"/toolchain/cc/runtime/tests/e2e/rt_abort.c; do
      dir=$work/cc_$(basename "$c" .c)
      M513_SIMRUN=/bin/false "$bin/ccrun" -keep "$dir" -D EXTRA=1 "$c" > /dev/null 2>&1 || true
      seed "$dir"/*.abs "$dir"/*.obj
    done
  fi
}

cases=$top/toolchain
case $target in
  qasm_fuzz)
    # The cases' sources that are small enough to mutate well, and one
    # with an option line, so the option file is fuzzed from the start.
    while IFS= read -r -d '' f; do
      [ "$(stat -c %s "$f")" -le 2048 ] || continue
      cp "$f" "$seeds/$(printf '%04d' $n).asm"
      n=$((n + 1))
    done < <(find "$top/toolchain/asm/tests/cases" "$top/examples" -type f -name '*.asm' -print0 | sort -z)
    printf ';@-cpu KQ51548 -w 3 -mmultiop ON -D N=2\n#repeat N\n NOP\n#endm\n' > "$seeds/options.asm"
    ;;
  qlnk_fuzz | qlib_fuzz)
    # The objects the assembler's end-to-end runs keep, the libraries of
    # the cases, and libraries built from those objects.
    mapfile -d '' objs < <(find "${OBJECTS:-$build/tests/e2e_objects}" -name '*.obj' -print0 2> /dev/null | sort -z | head -z -n 200)
    mapfile -d '' libs < <(find "$cases" -name '*.lib' -print0 | sort -z)
    seed "${objs[@]}" "${libs[@]}" "$top"/common/omf/tests/data/*.obj
    debug=()
    mkdir -p "$work/lib"
    assemble KQ51242 "$work/lib" "$cases"/link/tests/cases/link_library_search/files/*.asm
    (cd "$work/lib" && "$bin/qlib513s" -cpu KQ51242 -a sub1.obj,sub2.obj mylib > /dev/null) || true
    seed "$work"/lib/*.lib "$work"/lib/*.obj
    ;;
  omf_convert_fuzz | simrun_load_fuzz)
    mapfile -d '' abs < <(find "$cases" "$top/tools" -name '*.abs' -print0 | sort -z)
    seed "${abs[@]}"
    real_modules
    ;;
  hex_fuzz)
    mapfile -d '' hex < <(find "$cases/convert" -name '*.mhx' -print0 -o -name '*.hex' -print0 -o -name '*.ihx' \
      -print0 -o -name '*.ehx' -print0 | sort -z | head -z -n 300)
    seed "${hex[@]}"
    ;;
  options_fuzz)
    mapfile -d '' opts < <(find "$cases" -name '*.opt' -print0 -o -name '*.cmd' -print0 | sort -z)
    seed "${opts[@]}"
    printf -- '-cpu KQ51242 -o p.abs\n-l a,b -L d1 -w 2 # a comment\n"q x".obj\n' > "$seeds/words.opt"
    ;;
  ccores_fuzz)
    mapfile -d '' files < <(find "$top/toolchain/cc/tests/cases" -name '*.txt' -print0 -o -name '*.msg' -print0 | sort -z)
    seed "${files[@]}" "$build/lib/513/qcc513_a.msg"
    printf -- '-O -K3,gs -KSYSDBG=12,FF -x20,foo -sCODE=X,CODE,0x10 -nCSEG\n"-zfe=Mbx y.msg" -zfe=E5 -zfe=a1e -zbe=be4=2,13:14 -zbe=513series=kq51100 -zbe = stack = s\n' > "$seeds/words.rsp"
    ;;
  ccores_source_fuzz)
    mapfile -d '' files < <(find "$top/toolchain/cc/tests" -name '*.c' -print0 | sort -z)
    seed "${files[@]}"
    printf '# 3 "a.c" 1\n#pragma section CODE=X,attr=CODE\nstruct s { int a : 3; char *p; } v[2] = { {1, "x\\n"} };\n' > "$seeds/decl.c"
    printf 'int f(int a, ...) { int i; for (i = 0; i < a; i++) { if (i %% 2) continue; else break; } return a ? (int)1.5e3 : sizeof(struct s); }\n' > "$seeds/stmt.c"
    printf 'void g(void) { switch (0x1fUL) { case 1: asm("nop"); default: goto l; } l: ; }\n' > "$seeds/jump.c"
    ;;
  chkcom_source_fuzz)
    mapfile -d '' files < <( (find "$top/toolchain/cc/tests" -name '*.c' -print0
                              find "$top/checker/front/tests/cases" -name '*.i' -print0) | sort -z)
    seed "${files[@]}"
    printf 'char __direct c; char direct; double d = 1.5; char o = 09; char *p = "\\x41"; char q = (char)L'"'"'ab'"'"';\nchar f(char a) { return a $ 1 */ 2; }\n' > "$seeds/lexer.i"
    ;;
  anacom_source_fuzz)
    mapfile -d '' files < <(find "$top/toolchain/cc/tests" "$top/analyzer/front/tests/cases" -name '*.c' -print0 | sort -z)
    seed "${files[@]}"
    printf 'enum e { A, B = A + 2 } v = B;\nstruct s { int a : 3; enum e k; } *p, q[2];\nint (*h)(int, ...);\nint f(int a, ...) { static int c = 1; q[a].a = c; return h(a, &q) + f(B); }\n' > "$seeds/records.i"
    ;;
  ppcores_fuzz)
    mapfile -d '' files < <(find "$top/checker/cpp/tests" "$top/toolchain/cc/runtime" -name '*.c' -print0 -o -name '*.h' -print0 | sort -z)
    seed "${files[@]}"
    printf '//@ -C -Xt\n#define s(x) #x\n#define c(a,b) a##b\n#if defined(c) && -1 < 0u ? 1 : 0\nc(1,2) s("\\x") /* k */\n#elif #machine(x)\n#endif\n' > "$seeds/macros.c"
    printf '#pragma asm\n mov a,"q"\n#pragma endasm\n#line 7 "n.c"\n#include "in.h"\n??=define T ??/\n 1\n' > "$seeds/directives.c"
    ;;
  transport_frames_fuzz)
    # Selector, channel, sequence, then a reply in each format, and the
    # pseudo-device's requests.
    printf '\x08\x00\x05\x10\x02\x00\x05\x10\x10\x20\x10\x03\xca' > "$seeds/dle"
    printf '\x00\x00\x01\x10\x02\x30\x30\x30\x31\x33\x41\x10\x17\x43\x41' > "$seeds/hex"
    printf '\x0a\x00\x07\x00\x07\x00\x07\xaa\xbb\xcc' > "$seeds/length"
    printf '\x0c\x00\x00OK T1\r\nTM>' > "$seeds/prompt"
    printf '\x08\x00\x05\x31\x00\x00\x3f\xfe\x00\x00\x04' > "$seeds/memory"
    printf '\x08\x00\x05\x75\x00\x00\x00\x00\x00\x03' > "$seeds/frames"
    ;;
  reply_check_fuzz)
    printf '\x00\x02\x42\x00\x01\x00\x12\x34\x56\x84\x00\x00\x00\x00\x00\x00' > "$seeds/two"
    printf '\x00\x01\xf2' > "$seeds/f2"
    printf '\x01\x02\x16\x01\x00\x01\x23\x45\x0d\x00\x00\x00\x00\x00' > "$seeds/six"
    ;;
  format_walk_fuzz)
    # A letter count byte, the letters, then the format (format_walk_fuzz.cpp).
    printf '\003\001\005\002%%d %%s %%f' > "$seeds/plain"
    printf '\002\001\001%%*.*d%%%%' > "$seeds/star"
    printf '\001\004%%Lf %%-+#08x %%.f %%5.2e' > "$seeds/flags"
    printf '\002\012\005\202\240%%c%%s\0%%d' > "$seeds/kanji"
    printf '\201\006%%n %%p %%y %%' > "$seeds/euc"
    ;;
  qcc_fuzz)
    printf '#@ -cpu KQ51254 -@v -cmsg\n-O -K SIZE -K noalias -s CODE=N,CODE,0x10 -T A,x\\,y -XT P ; a comment\n-D"A=1 2" -U B -INF STACK=s.stk -w 0 -f in.opt\n' > "$seeds/options.opt"
    printf '#@ -cpu KQ51339 -@t -model LARGE\n-ramconst -rp -div486 -align DIR1 -dF d.txt -XdF -@chklvl 300001 -S -P -E -H\n-Y C,x -XY C -Xf -o out.obj\n' > "$seeds/switches.opt"
    ;;
  cap_fuzz)
    printf '#@-V\t-n 0x1F\t\t-Xfoo\n-w 1FH -k on -kx -n H'"'"'1F -L a, b,\n c -D N = v -f more # c\n-X "a ""b"" c" ; c\n-Xf -Xdf ; c\n' > "$seeds/kinds.opt"
    printf -- '-I\n-name _x1 -w -f in -n 12Z -n 09 -n 0b11111 -n 31D -n 037UL\n\x82\xa0 -D\x81\x40\n' > "$seeds/numbers.opt"
    ;;
  tavro_fuzz)
    mapfile -d '' stk < <(find "$cases/utils/tavrotool" -name '*.stk' -print0 | sort -z)
    seed "${stk[@]}"
    ;;
  qscv_fuzz)
    mapfile -d '' sources < <(find "$cases/utils/qscv513s" \( -name '*.asm' -o -name '*.c' \) -size -64k -print0 | sort -z)
    seed "${sources[@]}"
    ;;
  chkdrv_filter_fuzz)
    printf 'W8001,W8005-W8003\n*** C:\\src\\a.c(12)   W8001C:  text\n*** a.c(3) E0012C: x\n*** a.c(3) F0012C: x\n*** /q/lib/513/include/s.h(1) W8002C: y\n*** a.c W8009C: no line\nplain\n' > "$seeds/lines.txt"
    printf 'a\n*** x(1)(2) E9999C: : \n*** (0) I8000C: z\n*** a.c(99999999999999999999) W8000C: big\n' > "$seeds/ansi.txt"
    ;;
  anadrv_args_fuzz)
    printf -- '-D"A=x y"z -K uchar,,o -W0,-a,b, -Wp,-q -Yl,d -Y0 -X t -w7 -w9\r\n"a b.c" m.obj x.q -dir=o -kanji=EUC -arc=\n' > "$seeds/words.arg"
    printf -- '-H -Hf=dep -C -U N -I inc -J -compact -rp -### -$ -o skip -k skip -nopredefcpu -A x.I @in.arg\n' > "$seeds/nested.arg"
    printf -- '-Cmore -ignored "open quote' > "$seeds/stop.arg"
    ;;
  debugger_command_fuzz)
    # The procedure files of the debugger's tests and the command lines of
    # dbgrun's cases, a case a seed.
    mapfile -d '' prc < <(find "$top/tools/dbgrun" "$top/tools/dbgwin" "$top/debugger" -name '*.prc' -print0 | sort -z)
    seed "${prc[@]}"
    for args in "$top"/tools/dbgrun/tests/cases/*/runs/*/args; do
      grep -v -e '^-c$' -e '^-' "$args" > "$seeds/$(printf '%05d' $n)_lines" || true
      n=$((n + 1))
    done
    printf 'SET REGISTER PC=99999999999999999999999\nSET MEMORY /BIT 1000:8=1\nSEARCH MEMORY 1000..1fff=1,2,s=4\nDUMP 1000..+10\nCMD TIMEOUT=-5\n' > "$seeds/edges"
    ;;
  setup_file_fuzz)
    # The set-up files of the loader module's cases and one of every section.
    mapfile -d '' sups < <(find "$top/tools/wvbootrun/tests/cases" -name setup -print0 | sort -z)
    seed "${sups[@]}"
    printf '[Debug Type]\r\nType=0\r\nVirtual CPU File=Wd513e1.dll\r\nMonitor Load=1\r\nMonitor Load Condition=Enable\r\nPassword Flag=1\r\nPassword=1F\r\n[Device]\r\nCommunication=LAN 127.0.0.1:1\r\nProductID=2005\r\n[Start]\r\nBatch File=start.prc\r\n[Communication]\r\nSend=70000\r\nReceive=-1\r\n[Information]\r\nMCUChangeFlag=1\r\n' > "$seeds/sections.sup"
    printf '[Debug Type]\nType=9\nChangeFlag=1\n[Device]\nCommunication=RS COM1 x\n[Window]\nFlag=Enable\n' > "$seeds/odd.sup"
    ;;
  editor_text_fuzz)
    # The shipped keyword lists, the example sources, a user-function list,
    # and bytes that are no Shift-JIS.
    seed "$top"/lib/513/*kwfile.txt "$top"/examples/c/*.c "$top"/examples/c/*.h
    printf '; USER FUNCTIONS, ONE NAME A LINE\r\nfoo\r\nbar\r\nfoo\r\n' > "$seeds/user.txt"
    printf '\x95\x5c \x81\n\xff\xfd\x80 \x82' > "$seeds/sjis.c"
    printf 'asm\0\0\0\0\0\0\0\0\0\0\0\0X' > "$seeds/odd_record"
    ;;
  manager_options_fuzz)
    # The picking byte, then an entry text: the series' defaults, entries of
    # every setting, and damaged ones.
    printf '\000-linf ON -lsrc ON -lsec ON -lcros OFF -linc ON -lexp OBJ -pl 60 -pw 100 -tab 8 -w 2 -g -Xdof' > "$seeds/asm_default"
    printf '\001-O 0 -model SMALL -w 1 -g -Xdof' > "$seeds/cpl_default"
    printf '\010-g\r\n-V\r\n-D A=1\r\n-U B\r\n-I "/my inc"\r\n-pl 0\r\n-lf\r\n-lsnx ON\r\n-rp\r\n' > "$seeds/asm_entry"
    printf '\031-J c\r\n-O 3\r\n-K SIZE\r\n-K NOADDSP\r\n-INF STACK\r\n-xauto 0x40\r\n-x f,g\r\n-K CROSSFILE\r\n--old_for_init\r\n' > "$seeds/cpl_entry"
    printf '\202-FPU 0 -O 2 -sa -I "open -w x -pl 00 -D "A B' > "$seeds/asm_damaged"
    printf '\243-K SHORTADDRESS=CODE -K LONGADDRESS=DATA -t used -K NE2 -K A8 -K GS -K NOSCHEDULE -O -w 9 -I' > "$seeds/cpl_damaged"
    printf '\024-AL 0 -m -pl 60 -pw 132 -na -Xals -w 1 -g -Xdof' > "$seeds/lnk_default"
    printf '\034-g\r\n-V\r\n-ro ROM=0xFF8000/0xFFBFFF\r\n-ra RAM=0x100/0x2FF\r\n-sc CODE/CODE/WORD+*/DATA+@INIT=ROM\r\n-rg 0,2-4\r\n-df LIMIT=0x10\r\n-m\r\n-xlf\r\n-alsf "lst/a.lst"\r\n-L "/lib dir"\r\n-e start\r\n-nl\r\n-xyz 5\r\n' > "$seeds/lnk_entry"
    printf '\044-ro CODE=0x8000 -rx A=1/2 -sc A++B=+ -rg 4-2,x -df =1 -m -Xm -pl 0 -an -na -alsf "open -w' > "$seeds/lnk_damaged"
    printf '\005-dt s,d,r,a -pl 60 -pw 132 -g -Xdof' > "$seeds/lib_default"
    printf '\215-m\r\n-dt a,x,s\r\n-pl 0\r\n-pw 80\r\n-V\r\n-rp\r\n-q 5\r\n-pl xx\r\n' > "$seeds/lib_entry"
    printf '\026-S2\r\n-adjust\r\n-p 1FF\r\n-ran 0,FFFF\r\n-V\r\n-Xdof\r\n' > "$seeds/cnv_srec"
    printf '\106-I32\r\n-entry\r\n-adjust\r\n-p zz\r\n-ran 1,2,3\r\n-S1 -S3 -keep 7' > "$seeds/cnv_hex"
    printf '\007-P 1 -boot "/a b"' > "$seeds/dbg_parameters"
    ;;
  manager_members_fuzz)
    # One operation a line: the picking byte (operation in its low three
    # bits, kind or member number above), then a path or a name.
    printf '\010main.c\n\010MAIN.C\n\020sum.asm\n\210Source Files\n\210Source Files\n\002Main.c\n\003src\n\004/fuzz/project/src/Main.c\n\005\n' > "$seeds/members"
    printf '\006  Debug\\OBJ\\x.c\n\016%%(ENV[X])/a.c\n\007\225\\\\b.c\n\010../../../a.c\n\150/abs/k.lib\n\140x\n\370y\n' > "$seeds/paths"
    ;;
  cinspect_database_fuzz)
    # Databases the suite's analyser driver writes, when the build has it
    # and its family's programs, and a cut one.
    if [ -x "$bin/anadrv" ] && [ -e "$build/lib/742/anacom" ]; then
      dir=$(mktemp -d)
      printf 'static int twice(int x) { return x + x; }\nint f(int);\nint main(void) { return twice(f(1)) + ext(); }\n' > "$dir/m.c"
      printf 'int f(int v) { return v ? f(v - 1) : 0; }\nint g(void) { return f(2); }\n' > "$dir/f.c"
      (cd "$dir" && "$bin/anadrv" -arc=742 -c "-dir=$dir" m.c f.c > /dev/null 2>&1) || true
      seed "$dir"/*.q
      [ -f "$dir/m.q" ] && head -c 300 "$dir/m.q" > "$seeds/cut.q"
      rm -rf "$dir"
    fi
    printf '\040\000\000\000#C  \010\000\000\000####\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000' > "$seeds/empty.q"
    ;;
  cinspect_project_fuzz)
    # The picking byte, then a project file, a compiler data file or an
    # option file: the analyser's smoke project and damaged ones.
    printf '\000[Header]\r\nFullPathName=/p/a.anp\r\nVersionInfo=V3.0.0.0\r\n[Option\\Int]\r\nSelectedTool=1\r\nABI=1\r\n[Elements\\Num]\r\nSrcNum=2\r\nStkREGNum=1\r\n[Elements\\Src]\r\nFile1=/p/a.c*c\r\nFile2=/p/b\r\n[Elements\\StkREG]\r\nFile1=/p/o/a\r\n[KEYINCLUDE]\r\nUsrIncludeCnt=2147483647\r\nIncludePath0=/i\r\n' > "$seeds/anp"
    printf '\001[Header]\nVersionInfo=\n[Elements\\Num]\nSrcNum=-1\nHNum=3\n[Elements\\H]\nFile2=/h.h\n[Options\\CompOptQcc742\\OptLevP]\nOptSpecifyFuncCnt=5\n' > "$seeds/anp_damaged"
    # A 742 data file with an empty text: the header, the section and level parts.
    printf '\100\x30\x01\x00\x00##\x00\x00\x21\x07\x00\x00\x34\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x28\x00\x00\x00\x30\x00\x00\x00' > "$seeds/data_cut"
    printf '\200-O 4\n-K SPEED\n-x f,g\n-xauto 20\n-D "A=1"\n-DB="two words" -DC\n-I "../inc"\n-INF LIST\n-zz\n' > "$seeds/options"
    printf '\201-model LARGE\n-ramconst\n-D"unterminated\n-I"\n-I\n-D\n' > "$seeds/options_damaged"
    ;;
  manager_errscan_fuzz)
    # The pattern's length byte, the pattern, then the line: the built-in
    # patterns on the tools' lines, a long run of a terminator, malformed
    # patterns.
    printf '\016*** %%f(%%l) %%h:*** my dir/f.c(12) E4062C: bad' > "$seeds/compiler"
    printf '\010*** %%h: *** E0113L: Can not find file : x.obj' > "$seeds/linker"
    printf '\013%%f(%%l) :%%* a(b(c(7) : warning' > "$seeds/shortest"
    { printf '\016*** %%f(%%l) %%h:*** '; head -c 20000 /dev/zero | tr '\0' '('; } > "$seeds/terminators"
    printf '\020%%[ab\\]%%l] %%f%%q\\%%f%%f%%h%%[x y a(b' > "$seeds/malformed"
    printf '\006%%f %%lx y 5' > "$seeds/blank"
    printf '\016*** %%f(%%l) %%h:*** my dir/f.c"(12) E4062C: bad' > "$seeds/quoted"
    ;;
  manager_files_fuzz)
    # The picking byte (0 the store, 1 a project, 2 a workspace, 3 a data
    # file), then the file.
    printf '\000[A]\r\nk=v\r\n\r\n [B]\nx=1\n\n[\n=y\n[MEMBER]\nF1=a=b\n\032[C]\n' > "$seeds/store"
    printf '\001[Version]\r\nDLLVer=02.3007.00.1\r\nPRJVer=1\r\n\r\n[PRJKIND]\r\nmode=7\r\n\r\n[CPUTYPE]\r\nCpuSerise=513\r\n\r\n[PrjInfo]\r\nCount=99\r\nPrjInfo-0=Debug\r\nActive=x\r\n\r\n[MEMBER]\r\nF0=-5\r\n\r\n[OPTIONFILE]\r\nFILE=p.dat\r\n\r\n[CPUTYPE-Debug]\r\nCpuName=KQ51242\r\nCount=3\r\nChgChipInfo-0=999@x\r\n\r\n' > "$seeds/project"
    printf '\002[CPUTYPE]\r\nCpuSerise=513\r\n\r\n[PrjFile]\r\nCount=3\r\nFILE-0=p.prj\r\nFILE-1=P.PRJ\r\nFILE-2=gone.prj\r\n\r\n[SubPrj-p.prj]\r\nCount=2\r\nSUBPRJ0=p.prj\r\n\r\n[DebState]\r\nExec=-1\r\nAutoLoad=9\r\n' > "$seeds/workspace"
    printf '\003$CPUSERIES-515\r\n$0\r\n$end\r\n$CPUSERIESEND\r\n$CPUSERIES-513\r\n$Prj-Debug\r\n$0\r\n-O 1\r\n$other\r\n$other\r\n$time\r\n-1\r\n$end\r\n$main.c,12\r\n$time\r\n99999999999999999999\r\n$end\r\n$77\r\n$Prjend\r\n' > "$seeds/data"
    # Line ends of every form: a CR before a zero byte, CR alone, and
    # CR LF, LF, CR and CR CR LF in turn.
    printf '\000[A]\nk=v\r\000\n[B]\r\rj=w\r\r\r\n' > "$seeds/store_ends"
    printf '\003$CPUSERIES-515\r$0\r$end\r$CPUSERIESEND\r$CPUSERIES-513\r$Prj-Debug\r$2\r-e __start\r$other\r$time\r5\r$end\r$Prjend\r$CPUSERIESEND\r' > "$seeds/data_cr"
    printf '\002[CPUTYPE]\r\nCpuSerise=513\n\r[PrjFile]\r\r\nCount=1\r\nFILE-0=p.prj\n\r[DebState]\rExec=1\r\r\n' > "$seeds/workspace_ends"
    ;;
  manager_exports_fuzz)
    # One call a line: the export, the buffer's size byte, the text.
    printf '\000\002\n\000\001\n\000\000\n\001\003\n\003\377\n\004\005\n\004\200\n' > "$seeds/sizes"
    printf '\006\010%%(PRJNAME)%%(\n\005\100FUZZ\n\007\002%%(PRJNAME)-and-more\n\007\000x\n' > "$seeds/environment"
    { printf '\006\020'; head -c 3000 /dev/zero | tr '\0' p; printf '\n\005\010FUZZ\n'; } > "$seeds/long_value"
    printf '\021\012\n\021\014\n\021\015\n\021\011\n\021\001\n\010\100p.abs\n\011\100main.c\n' > "$seeds/walks"
    printf '\016\000\n\016\377\n\017\003\n\020\002KQ51242\n\022\000main.c(12) : error\n\023\000p\n' > "$seeds/chip"
    ;;
  checker_files_fuzz)
    # The picking byte (0 a message file, 1 a checker project, 2 a
    # compile-option file, 3 an IDE project), then the file: the prjrun
    # fixture's IDE project, and files as the checker writes them.
    { printf '\003'; cat "$top"/tools/prjrun/tests/data/demo.prj; } > "$seeds/ide_project"
    printf '\000c.c;;W8001;t;/r\na.c;12;W1234;a;b: c;d;/w/s\nb.c;4;E8012;;C:\\p\nx;y\n' > "$seeds/messages"
    printf '\001[BaseSection]\nVersion=V30\nPrjName=p\nPrjPath=/tmp/p\nMemLFile=/tmp/p/MemL.txt\nMemSFile=/tmp/p/MemS.txt\nCFileCnt=2147483648\n[Options]\nTarget=9\n' > "$seeds/project"
    printf '\002-w 1 -O 2 -model SMALL\r\n-D "A B" -I "/inc"\r\n' > "$seeds/options"
    ;;
  ramview_log_fuzz)
    # The picking byte (even a binary log, odd a CSV log), then the log the
    # smoke tests read.
    if [ -x "$build/tests/ramview_loggen" ]; then
      "$build/tests/ramview_loggen" "$work/a.srl" 3 > /dev/null && { printf '\000'; cat "$work/a.srl"; } > "$seeds/raw"
      "$build/tests/ramview_loggen" "$work/a.csv" 3 > /dev/null && { printf '\001'; cat "$work/a.csv"; } > "$seeds/csv"
    fi
    printf '\000RAMCHK' > "$seeds/raw_cut"
    printf '\001Time,Ch0\n0,1\n' > "$seeds/csv_short"
    ;;
  settings_store_fuzz)
    # The picking byte (0 a store, 1 the editor's settings file), then the
    # file: a store of the debugger's cases, and the files as the programs
    # write them.
    { printf '\000'; cat "$top"/tools/dbgrun/tests/cases/cmd_break_sim/runs/blocks/files/config/meridax513/registry/software/kelvora/meridax/meridax513.reg; } > "$seeds/store"
    printf '\000REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\Meridax513\\A]\r\n"s"="x\\"y\\\\"\r\n"d"=dword:ffffffff\r\n"bad"=dword:zz\r\n' > "$seeds/store_damaged"
    printf '\001[Common\\UxoEdCustomize]\r\nTabNum=00000008\r\n[Common\\UxoEdCustomize\\TagList]\r\nEnableNumber=00000002\r\nFile1=/a.c:3\r\nFile2=/a.c:x\r\n' > "$seeds/settings"
    ;;
  prjrun_fuzz)
    # The picking byte (the file: 0 the workspace, 1 the project, 2 the
    # data file; the answer; the file named; the command), then the file:
    # prjrun's fixtures.
    { printf '\000'; cat "$top"/tools/prjrun/tests/data/demo.wsp; } > "$seeds/workspace_show"
    { printf '\061'; cat "$top"/tools/prjrun/tests/data/demo.prj; } > "$seeds/project_save"
    { printf '\102'; cat "$top"/tools/prjrun/tests/data/demo.dat; } > "$seeds/data_save_all"
    { printf '\341'; cat "$top"/tools/prjrun/tests/data/demo.prj; } > "$seeds/project_option"
    ;;
  *) echo "unknown target $target" >&2; exit 2 ;;
esac
