#!/usr/bin/env bash
# Every family's message files are there: a check by chkdrv (chkcpp and
# chkcom) for each compiler --cc names, and an analysis by anadrv (its
# preprocessor and anacom) for each family, in each language, print what
# the 513 family's do and no word of a message file that cannot be opened.
#
#   family_messages.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/family_messages.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
printf 'int o = 08;\nvoid f(void) { int a = 1; }\n' > a.c
fail=0
octal='numeric octal constant contains `8'"'"' or `9'"'"
want="*** a.c(1) W8013C: $octal" want_analysis="*** a.c(1) W1037C: $octal"
for language in ASCII SJIS EUC; do
  for cc in qcc742 qcc513 qcc318 ansi ansi-32 ansi-16 ansi-8 cc513; do
    out=$(env -u LUMTRA LUMLANG=$language "$build/bin/chkdrv" --cc "$cc" --check m:pa a.c 2>&1)
    code=$?
    if [ "$code" != 0 ] || [ "$out" != "$want" ]; then
      echo "FAIL: chkdrv --cc $cc in $language gave $code:"
      echo "$out"
      fail=1
    fi
  done
  for family in 742 513 318 ANSI; do
    rm -f a.q
    out=$(env -u LUMTRA LUMLANG=$language "$build/bin/anadrv" -c -arc=$family a.c 2>&1)
    code=$?
    if [ "$code" != 0 ] || [ "$out" != "$want_analysis" ] || [ ! -s a.q ]; then
      echo "FAIL: anadrv -arc=$family in $language gave $code:"
      echo "$out"
      fail=1
    fi
  done
done
[ "$fail" = 0 ] && echo "passed"
exit $fail
