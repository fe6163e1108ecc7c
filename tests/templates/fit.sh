#!/usr/bin/env bash
# Each desktop program started under an Xvfb of its own, in English and
# in Japanese, on the fonts of a desktop (cmake/desktop_fonts.conf) and on
# a machine whose only font is IPAGothic (cmake/other_fonts.conf), its UI
# script's "templates" step auditing every dialog template the program
# (and the modules it loaded) registered: the text of each control read
# whole in the interface's language and fitting its control in the
# template's font (common/ui/testing/template_fit.h). A program that
# registered fewer templates than it shows has lost some.
#
#   fit.sh BIN_DIR TEST_BIN_DIR SOURCE_DIR
set -u
bin=$(cd "$1" && pwd) test_bin=$(cd "$2" && pwd) src=$(cd "$3" && pwd)
smoke=templates_fit shots=${TMPDIR:-/tmp}
. "$src/tests/xvfb_session.sh"
unset LUMLANG LUMTRA LANG LC_ALL LC_MESSAGES
cd "$work" || exit 1

# at_least FILE N: the audit counted N templates or more.
at_least() {
  local n
  n=$(sed -n 's/^# \([0-9]*\) templates$/\1/p' "$work/$1" 2> /dev/null)
  echo "$1: ${n:-no} templates"
  if [ -z "$n" ] || [ "$n" -lt "$2" ]; then
    echo "$1: ${n:-no} templates audited, fewer than $2"
    fail=1
  fi
}

# audit NAME LANG MIN [ARGS...]: $program audited in LANG (en, or ja with
# $japanese, an assignment, in its environment) on the font set $fonts by
# a script of $work/NAME.pre's steps and the audit, into
# $work/NAME_FONTS_LANG.txt.
audit() {
  local name=$1 lang=$2 min=$3
  local out=${name}_${fonts}_$lang
  shift 3
  {
    [ -f "$work/$name.pre" ] && cat "$work/$name.pre"
    echo "templates $work/$out.txt"
    echo "quit"
  } > "$work/${out}_script.txt"
  if [ "$lang" = ja ]; then
    env "$japanese" M513_UI_SCRIPT="$work/${out}_script.txt" timeout "${run_timeout:-60}" "$program" "$@" \
      > "$work/${out}_script.out" 2>&1 || { echo "${out}: exit status $?"; cat "$work/${out}_script.out"; fail=1; }
    waited_in_vain "$work/${out}_script.out" && { echo "${out}: the script waited in vain"; cat "$work/${out}_script.out"; fail=1; }
  else
    run "${out}_script" 0 "$@"
  fi
  texts_ok "$out.txt"
  at_least "$out.txt" "$min"
}

# The fonts the two font sets name (tools/packages installs them).
for font in truetype/dejavu/DejaVuSans.ttf truetype/noto/NotoSansMono-Regular.ttf opentype/ipafont-gothic/ipag.ttf; do
  [ -f "/usr/share/fonts/$font" ] || { echo "no /usr/share/fonts/$font: skipped"; exit 77; }
done
cp "$src/examples/c/main.c" "$work/main.c"

for fonts in desktop other; do
export FONTCONFIG_FILE=$src/cmake/${fonts}_fonts.conf
echo "# fonts: $fonts"

# The IDE with its modules (the first start registers them) and a source
# open in the editor control.
program=$bin/Hq513s japanese=LUMLANG=SJIS
: > "$work/ide.pre"
for lang in en ja; do audit ide $lang 258 "$work/main.c"; done

# The analyser.
program=$bin/CINSPECT japanese=LUMLANG=SJIS
: > "$work/cinspect.pre"
for lang in en ja; do audit cinspect $lang 29; done

# The checker: its first start shows the tips.
program=$bin/cverify japanese=LUMLANG=SJIS
printf 'answer dialog 829 ok\nuntil-closed 30000\n' > "$work/cverify.pre"
for lang in en ja; do audit cverify $lang 28; done

# The RAM log viewer.
program=$bin/ramview japanese=LUMLANG=SJIS
for lang in en ja; do audit ramview $lang 10; done

# The monitor tools over their fixtures' series lists.
for tool in lanaddr monload; do
  program=$bin/$tool japanese=LANG=ja_JP.UTF-8
  for lang in en ja; do LUMTRA=$src/targets/montools/$tool/tests/root audit $tool $lang 1; done
done

# The pseudo device's dialogs, in the host that loads their module as it
# asks the first of them.
program=$test_bin/pseudo_views_host japanese=LUMLANG=SJIS
printf 'answer dialog 601 ok\ncommand 1\nuntil-closed 30000\n' > "$work/pseudo_views.pre"
for lang in en ja; do audit pseudo_views $lang 6 smoke; done
done

exit $fail
