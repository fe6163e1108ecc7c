#!/usr/bin/env bash
# The optimised levels against -K0: ccrun builds and runs a program at
# -K0 and then at each optimised level, -O 1 to -O 4, and under the full
# vectors, which switch on what the driver's keeps off (code hoisting; at
# -K3,eopt and at -K4); each must print -K0's console text and end with
# its status. A difference names the level and the program and shows both
# outputs.
#
# OPT_VARIANTS, when set, names the variants to run (the sanitizer build
# runs fewer of them).
#
# opt_known.txt beside this script lists the differences that are known
# and left to other work, a program and its variants on a line: those
# are shown and pass, and one that agrees again fails until its line goes.
#
#   opt_diff.sh CCRUN NAME [CCRUN_OPTION]... SOURCE...
#
# NAME is the program's name in the messages; the arguments after it are
# those of its -K0 run. Sourced with OPT_DIFF_LIB=1, it defines the
# function alone (for the torture runner).
set -u

# The variants, one a line: a name, then the options ccrun puts before
# the program's own. The driver always gives -Knostrength and ccores has
# no word that takes it back, so the full vectors take it out of the
# driver's vector (-U); they also give -Kloopcond, which the driver
# gives below level 2 only, so that their loops are regions the loop
# rewrites work on.
opt_variants() {
  cat << 'VARIANTS'
-O1 -O 1
-O2 -O 2
-O3 -O 3
-O4 -O 4
full-K3,eopt -O 3 -U -Knostrength -X -Kloopcond -X -K3,eopt -X -zmpa=Acode_hoisting
full-K4 -O 4 -U -Knostrength -X -Kloopcond -X -zmpa=Acode_hoisting
VARIANTS
}

opt_known_file=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/opt_known.txt

# Whether NAME at VARIANT is a known difference.
opt_known() {
  [ -f "$opt_known_file" ] &&
    awk -v name="$1" -v variant="$2" '
      /^#/ { next }
      $1 == name { for (i = 2; i <= NF && $i != "#"; i++) if ($i == variant) found = 1 }
      END { exit !found }' "$opt_known_file"
}

# opt_diff CCRUN NAME ARG...: 0 when every variant agrees with -K0.
opt_diff() {
  local ccrun=$1 name=$2
  shift 2
  local scratch=${TMPDIR:-/tmp}
  { [ -d "$scratch" ] && [ -w "$scratch" ]; } || scratch=/tmp
  local work
  work=$(mktemp -d "$scratch/opt_diff.XXXXXX") || return 1
  "$ccrun" "$@" > "$work/k0.out" 2> "$work/k0.err"
  local k0=$? fail=0 variant options got
  while read -r variant options; do
    # OPT_VARIANTS, when set, names the variants to run.
    [ -z "${OPT_VARIANTS:-}" ] || [[ " $OPT_VARIANTS " == *" $variant "* ]] || continue
    # shellcheck disable=SC2086
    "$ccrun" $options "$@" > "$work/v.out" 2> "$work/v.err"
    got=$?
    if [ "$got" = "$k0" ] && cmp -s "$work/k0.out" "$work/v.out"; then
      if opt_known "$name" "$variant"; then
        echo "$name at $variant agrees with -K0 now: take it off $opt_known_file"
        fail=1
      fi
      continue
    fi
    if opt_known "$name" "$variant"; then
      echo "$name at $variant: a known difference (exit status $got, -K0 $k0)"
      continue
    fi
    fail=1
    echo "$name at $variant: exit status $got and this output, where -K0 ends with $k0:"
    head -c 2000 "$work/v.out"
    # A failed step's messages end with its errors.
    tail -c 1500 "$work/v.err"
    echo "--- at -K0:"
    head -c 2000 "$work/k0.out"
    tail -c 1500 "$work/k0.err"
    echo "---"
  done < <(opt_variants)
  rm -rf "$work"
  return $fail
}

if [ "${OPT_DIFF_LIB:-0}" != 1 ]; then
  [ $# -ge 3 ] || { echo "usage: opt_diff.sh CCRUN NAME [CCRUN_OPTION]... SOURCE..."; exit 2; }
  opt_diff "$@"
  exit $?
fi
