#!/usr/bin/env bash
# Find in Hq513s as a person sees it, under an Xvfb of its own: an
# editor on a source of examples/c with the find dialog after Find All, the find-in-files dialog searching
# the suite's C sources (the C library and the examples) for "sizeof" with
# whole words, and the output window with its hit lines, one of them
# double-clicked and open at its line; then in Japanese. Both dialogs'
# texts are audited in both interfaces.
#
#   find_smoke.sh HQ513S SOURCE_DIR SHOT_DIR
set -u
hq=$1 src=$2 shots=$3
program=$hq smoke=find_smoke screen=1280x900
. "$src/../../../../tests/xvfb_session.sh"
unset LUMLANG
cd "$work" || exit 1
top="$src/../../../.."
cp "$top/examples/c/main.c" .
mkdir -p csrc
cp -r "$top/toolchain/cc/runtime/libc" "$top/examples/c" csrc/

steps() {  # steps SHOT_PREFIX
  printf '%s\n' "until 30000 1 : 1" "until-closed 30000 splash" "command 36127" "dialog 4308 set 4469 int texts $work/$1_find_texts.txt 4463" \
    "screen $shots/$1_find_all.png" "dialog 4308 2" "command 36146" \
    "dialog 4310 set 4459 sizeof set 4457 \"*.c;*.h\" set 4460 \"$work/csrc\" check 4452 1 texts $work/$1_files_texts.txt 1" "until 60000 <sizeof>" \
    "screen $shots/$1_find_in_files.png" \
    "dialog 4310 2" "double output_view 40 24" "screen $shots/$1_find_hit_open.png" \
    "answer message no" "answer message no" "quit"
}
steps ide > find.txt
run find 0 main.c
shot_ok ide_find_all.png ide_find_in_files.png ide_find_hit_open.png
texts_ok ide_find_texts.txt ide_files_texts.txt
steps ide_sjis > find_sjis.txt
LUMLANG=SJIS run find_sjis 0 main.c
shot_ok ide_sjis_find_in_files.png ide_sjis_find_hit_open.png
texts_ok ide_sjis_find_texts.txt ide_sjis_files_texts.txt
[ -n "$(ls "${TMP:-${TMPDIR:-/tmp}}"/FindWord*.txt 2>/dev/null | head -1)" ] && echo "note: FindWord files in the temporary folder"
exit "$fail"
