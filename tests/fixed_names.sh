#!/usr/bin/env bash
# The names two test runs both made straight in their temporary folders,
# as far as they are fixed names, on which two users, or two runs at once,
# clash: one a line, sorted.
#
#   fixed_names.sh LAST THIS
#
# LAST and THIS hold each run's names, one a line, sorted (LC_ALL=C) and
# without repeats. The tools' work files are made by mkstemp and mkdtemp,
# whose six letters and digits (before an extension, if any) two runs of
# thousands of them may well both draw: a name of both runs counts only
# when no other name of the runs has the same form with other six.
set -u
last=$1 this=$2
export LC_ALL=C
# A name's form: its last six letters and digits made '*', or else the
# six before its extension. The six at the very end are tried first: the
# six before a dot in "qcc513s.KATtH6" are not its drawn ones.
form() { sed -E 's/[A-Za-z0-9]{6}$/*/; t; s/[A-Za-z0-9]{6}(\.[A-Za-z0-9]+)$/*\1/'; }
both() { sort -u "$last" "$this"; }
comm -12 "$last" "$this" |
  awk -F '\t' 'NR == FNR { both[$0]; next } { kind[$1] = $2; n[$2]++ }
               END { for (name in both) if (n[kind[name]] == 1) print name }' - <(paste <(both) <(both | form)) |
  sort
