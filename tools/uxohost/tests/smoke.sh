#!/usr/bin/env bash
# uxohost as a person sees it, under an Xvfb of its own, leaving PNGs in
# the screenshot folder: the C example with keywords, numbers, the ruler,
# tab and line-end marks, a tag, an error line and a selected keyword; the
# same source with a Japanese comment converted to EUC-JP by uxotext and
# opened with detection; Japanese typed through the input method and
# saved as Shift JIS; the control's find, replace, jump and tag-list
# dialogs, its preview and the print settings asked from it, and a print into a PDF whose
# pages are counted against the page walk's (uxoprint), in English and
# with LUMLANG=SJIS; and the bad inputs: a missing file, a folder, a
# binary file, an unreadable one, a registration whose file is gone, a
# PDF that cannot be written and margins that leave no room.
#
#   smoke.sh UXOHOST CTLREG UXOED3 UXOTEXT SOURCE_ROOT SHOT_DIR UXOPRINT
set -u
program=$1 ctlreg=$2 module=$3 uxotext=$4 root=$5 shots=$6 uxoprint=$7
smoke=uxohost_smoke screen=1280x900
. "$root/tests/xvfb_session.sh"
unset LUMLANG
cd "$work" || exit 1

# A fresh store of the session's own: nothing is registered until ctlreg.
"$ctlreg" /s "$module" || { echo "ctlreg failed"; exit 1; }
grep -q "UxoEd2.UxoEdCtrl.1" "$XDG_CONFIG_HOME"/meridax513/registry/software/classes.reg ||
  { echo "the registration is not in the session's store"; exit 1; }

cp "$root/examples/c/main.c" main.c
mkdir kw
shown=(--call "KWReset $work/kw 1" --call "HlCKeyWd 1" --call "SetHlCCol 0 0 255" --call "HlComment 1"
       --call "DispNum 1" --call "DispRuler 1" --call "DispTab 1" --call "DispRet 1" --call "DispEof 1"
       --call "SetTag 8" --call "DispErr 17")
printf 'shot %s\nquit\n' "$shots/uxohost_main_c.png" > main.txt
run main 0 main.c --code 4 "${shown[@]}" --call "StartFind int 1 1 1 1 0 0" --call "GetFileType"
shot_ok uxohost_main_c.png
grep -q "^GetFileType = 5" main.out || { echo "main.c was not read as Shift JIS with LF"; cat main.out; fail=1; }
[ -s kw/CKWFile.txt ] || { echo "no C keyword file was made"; fail=1; }

# The source with a Japanese comment, as EUC-JP, opened with detection.
{ printf '/* %s */\n' "$(printf '日本語の注釈' | iconv -f UTF-8 -t CP932)"; cat main.c; } > sjis.c
"$uxotext" sjis.c --save euc.c --type 3 > conv.out 2>&1 || { echo "uxotext did not convert"; cat conv.out; fail=1; }
printf 'shot %s\nquit\n' "$shots/uxohost_euc.png" > euc.txt
run euc 0 euc.c --code 4 "${shown[@]}" --call "GetFileType"
shot_ok uxohost_euc.png
grep -q "^GetFileType = 3" euc.out || { echo "the EUC-JP file was not detected as type 3"; cat euc.out; fail=1; }

# Japanese typed through the input method lands as Shift JIS and is saved.
printf 'int a;\n' > typed.c
printf 'key Ctrl+End\ntype %s\nkey Return\ntype int b;\ncommand 57603\nshot %s\nquit\n' \
  '日本語を入力' "$shots/uxohost_japanese.png" > typed.txt
LUMLANG=SJIS run typed 0 typed.c "${shown[@]}"
shot_ok uxohost_japanese.png
want=$(printf 'int a;\n日本語を入力\nint b;' | iconv -f UTF-8 -t CP932 | od -An -tx1 | tr -d ' \n')
got=$(od -An -tx1 typed.c | tr -d ' \n')
[ "$got" = "$want" ] || { echo "the typed text was not saved as Shift JIS: $got"; fail=1; }

# The control's dialogs on the C example: the tag list with three tags
# (one released), Find All colouring its lines, a replace, a jump, the
# preview, its print settings (two columns, a header, line numbers), the
# preview again at zoom 2 and a print into a PDF named through the file
# answer.
dialogs() {  # dialogs NAME SUFFIX: the script of that run
  local sfx=$2
  cat > "$1.txt" <<SCRIPT
allow english mm
command 32811
dialog 304 select 1005 1 shot $shots/uxohost_taglist$sfx.png
dialog 304 1006
dialog 304 ok
answer dialog 302 ok shot $shots/uxohost_message$sfx.png
command 57636
until-closed 30000
dialog 305 set 1008 int 1000 texts $work/find_texts$sfx.txt
screen $shots/uxohost_find$sfx.png
dialog 305 cancel
command 57641
answer dialog 302 ok
dialog 305 set 1008 "int sum" set 1020 "long sum" 1021
screen $shots/uxohost_replace$sfx.png
dialog 305 cancel
command 32810
until-closed 30000
dialog 308 set 1024 20 texts $work/jump_texts$sfx.txt shot $shots/uxohost_jump$sfx.png
dialog 308 ok
command 57609
until-open 30000 preview_frame
answer dialog 309 check 1026 1 check 1029 1 check 1033 1 texts $work/print_texts$sfx.txt shot $shots/uxohost_print_settings$sfx.png ok
key S
until-answered 30000
until-open 30000 preview_frame
key I
screen $shots/uxohost_preview$sfx.png
key C
answer file $work/$1.pdf
command 57607
until-closed 30000
command 57603
quit
SCRIPT
}
marks=(--call "SetTag 3" --call "SetTag 8" --call "SetTag 12")
for lang in en sjis; do
  cp main.c "dialogs_$lang.c"
  if [ $lang = en ]; then
    dialogs dialogs_$lang ""
    run dialogs_$lang 0 "dialogs_$lang.c" "${shown[@]}" "${marks[@]}"
  else
    dialogs dialogs_$lang _sjis
    LUMLANG=SJIS run dialogs_$lang 0 "dialogs_$lang.c" "${shown[@]}" "${marks[@]}"
  fi
  sfx=$([ $lang = en ] || echo _sjis)
  shot_ok uxohost_taglist$sfx.png uxohost_find$sfx.png uxohost_replace$sfx.png uxohost_jump$sfx.png \
          uxohost_print_settings$sfx.png uxohost_preview$sfx.png
  texts_ok "find_texts$sfx.txt" "jump_texts$sfx.txt" "print_texts$sfx.txt"
  grep -q "long sum;" "dialogs_$lang.c" || { echo "$lang: the replace did not reach the saved file"; fail=1; }
  [ -s "dialogs_$lang.pdf" ] || { echo "$lang: no PDF was printed"; cat "dialogs_$lang.out"; fail=1; continue; }
  ls dialogs_$lang.pdf.* > /dev/null 2>&1 && { echo "$lang: a work file of the PDF was left"; fail=1; }
  printed=$(grep -a -c '^/Type /Page$' "dialogs_$lang.pdf")
  # The walk of the text as it was printed: the replace came before it.
  walked=$(LUMLANG=$([ $lang = en ] && echo ASCII || echo SJIS) QT_QPA_PLATFORM=offscreen \
           "$uxoprint" "dialogs_$lang.c" --columns 2 --header --numbers 2> /dev/null | sed -n 's/^pages //p')
  [ -n "$printed" ] && [ "$printed" = "$walked" ] ||
    { echo "$lang: the PDF has ${printed:-no} pages, the page walk $walked"; fail=1; }
done

# A PDF whose folder is not there fails with the message and leaves no
# file; margins of 9999 mm are refused by the settings dialog.
printf 'answer file %s\nanswer message ok\ncommand 57607\ncommand 57609\nuntil-open 30000 preview_frame\nanswer dialog 309 set 1034 9999 ok\nanswer message ok\nanswer dialog 309 cancel\nkey S\nuntil-answered 30000\nkey C\nquit\n' \
  "$work/no-folder/out.pdf" > badprint.txt
run badprint 0 main.c
[ -e no-folder ] && { echo "a folder or file was made for the failed PDF"; fail=1; }

# Bad inputs: each says so and ends with 1, the question of a binary file
# is answered, and a control whose file is gone is not registered.
printf 'answer message ok\nquit\n' > bad.txt
for name in missing folder; do cp bad.txt $name.txt; done
run missing 1 no-such.c
run folder 1 "$work/kw"
grep -q "could not be opened" missing.out || { echo "no reason for the missing file"; cat missing.out; fail=1; }
printf 'ab\0cd\x80\xffef\n' > binary.c
# Its bad bytes become blanks through the control's question about the
# first (Convert All), kept for editing through the question that
# follows; the about box is the control's own dialog.
printf 'answer dialog 303 32768 shot %s\nanswer dialog 316 check 1002 1 ok shot %s\nanswer dialog 300 ok shot %s\nquit\n' \
  "$shots/uxohost_invalid_char.png" "$shots/uxohost_converted.png" "$shots/uxohost_about.png" > binary.txt
run binary 0 binary.c --call "GetUpperBound" --call "GetRDOnly" --call "AboutBox"
grep -q "^GetUpperBound = 11" binary.out || { echo "the binary file did not load converted"; cat binary.out; fail=1; }
grep -q "^GetRDOnly = 0" binary.out || { echo "editing was allowed but the text stayed read-only"; cat binary.out; fail=1; }
shot_ok uxohost_invalid_char.png
shot_ok uxohost_converted.png
shot_ok uxohost_about.png
# A source its user may not read. Root reads any file, so as root the host
# runs without the capabilities by which it passes over permissions, and
# the file's bits bind it as they bind the owner.
printf 'int x;\n' > locked.c && chmod 000 locked.c
cp bad.txt locked.txt
if [ "$(id -u)" = 0 ]; then
  printf '#!/bin/sh\nexec setpriv --bounding-set=-dac_override,-dac_read_search,-fowner "%s" "$@"\n' "$program" > as_owner
  chmod 755 as_owner
  program=$work/as_owner run locked 1 locked.c
else
  run locked 1 locked.c
fi
mkdir gone && cp "$module" gone/UxoEd3.so && "$ctlreg" /s gone/UxoEd3.so && rm gone/UxoEd3.so
cp bad.txt unregistered.txt
run unregistered 1 main.c
grep -q "not registered" unregistered.out || { echo "the host did not say the control is not registered"; cat unregistered.out; fail=1; }
"$ctlreg" /s "$module"
printf 'quit\n' > options.txt && cp options.txt call.txt
run options 2 --code 9
run call 2 --call "NoSuchMember 1"
exit $fail
