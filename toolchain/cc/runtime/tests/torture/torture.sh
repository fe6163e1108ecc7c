#!/bin/bash
# The torture suite's runner.
#   torture.sh unpack DIR
#       the execute programs of Debian's gcc-12-source into DIR, once (a
#       stamp); without the package, a message and nothing unpacked
#   torture.sh run CCRUN SCAN DIR NAME [CCRUN_OPTION]...
#       one program of the run list through ccrun: 0 when it ends with
#       status 0, 77 (skipped) without the package
#   torture.sh opt CCRUN SCAN DIR OPT_DIFF NAMES [CCRUN_OPTION]...
#       each program of NAMES (a list, separated by spaces) at every
#       optimised level against -K0 (opt_diff.sh OPT_DIFF): 0 when all
#       agree, 77 without the package
#   torture.sh check SCAN DIR RUN_LISTS SKIP_LIST
#       (RUN_LISTS: one run list, or several joined by colons)
#       the two lists against the package (torture_scan check)
#   torture.sh unlisted CCRUN SCAN DIR RUN_LISTS SKIP_LIST JOBS [CCRUN_OPTION]...
#       every program no list names: those kept out by their dg- directives
#       with the directive, the others run, and how many of them pass;
#       never fails for a program that fails
# torture_scan's target options come in TORTURE_SCAN_OPTIONS.
set -u
SKIP=77
# The package's source tarball (its name carries the version).
tarball() {
  local t
  for t in /usr/src/gcc-12/gcc-*.tar.xz; do
    case $t in */gcc-12/gcc-[0-9]*) [ -f "$t" ] && { echo "$t"; return 0; } ;; esac
  done
  return 1
}

missing() {
  echo "gcc-12-source is not installed (no /usr/src/gcc-12/gcc-*.tar.xz): the torture tests are skipped"
}

unpack() {
  local dir=$1 tar
  [ -f "$dir/.unpacked" ] && return 0
  tar=$(tarball) || { missing; return 0; }
  rm -rf "$dir.work" && mkdir -p "$dir.work" || return 1
  # Only the programs (and the header some include) of the top folder:
  # the builtins and ieee folders need gcc's own harness.
  if ! tar -xJf "$tar" -C "$dir.work" --strip-components=5 --wildcards --no-wildcards-match-slash \
      '*/gcc/testsuite/gcc.c-torture/execute/*.c' '*/gcc/testsuite/gcc.c-torture/execute/*.h'; then
    echo "cannot unpack the torture programs from $tar"
    rm -rf "$dir.work"
    return 1
  fi
  rm -rf "$dir" && mv "$dir.work" "$dir" && echo "$tar" > "$dir/.unpacked"
  echo "$(ls "$dir" | grep -c '\.c$') torture programs unpacked from $tar"
}

# ccrun's arguments for a program: its plan's macros and extra sources.
# Sets ARGS; returns 1 with the reason in WHY when the plan skips it.
plan_args() {
  local scan=$1 dir=$2 name=$3 kind rest
  ARGS=() WHY=
  while read -r kind rest; do
    case $kind in
      skip) WHY=$rest; return 1 ;;
      define) ARGS+=(-D "$rest") ;;
      source) ARGS+=("$dir/$rest") ;;
    esac
  done < <("$scan" ${TORTURE_SCAN_OPTIONS:-} plan "$dir/$name")
  return 0
}

run_one() {
  local ccrun=$1 scan=$2 dir=$3 name=$4
  shift 4
  [ -f "$dir/.unpacked" ] || { missing; exit $SKIP; }
  [ -f "$dir/$name" ] || { echo "$name: not in the package"; exit 1; }
  if ! plan_args "$scan" "$dir" "$name"; then
    echo "$name: on the run list, but its directives keep it out: $WHY"
    exit 1
  fi
  "$ccrun" "$@" "${ARGS[@]}" "$dir/$name"
  local rc=$?
  [ $rc -eq 0 ] || echo "$name: ccrun ended with $rc"
  exit $rc
}

opt_programs() {
  local ccrun=$1 scan=$2 dir=$3 opt_diff=$4 names=$5 name fail=0
  shift 5
  [ -f "$dir/.unpacked" ] || { missing; exit $SKIP; }
  OPT_DIFF_LIB=1 source "$opt_diff"
  for name in $names; do
    [ -f "$dir/$name" ] || { echo "$name: not in the package"; fail=1; continue; }
    if ! plan_args "$scan" "$dir" "$name"; then
      echo "$name: on the run list, but its directives keep it out: $WHY"
      fail=1
      continue
    fi
    opt_diff "$ccrun" "$name" "$@" "${ARGS[@]}" "$dir/$name" || fail=1
  done
  exit $fail
}

# The run lists RUN[:RUN...] one after the other, as one list.
joined_lists() {
  local list
  local IFS=:
  for list in $1; do
    cat "$list" || return 1
  done
}

unlisted() {
  local ccrun=$1 scan=$2 dir=$3 run_list=$4 skip_list=$5 jobs=$6
  shift 6
  [ -f "$dir/.unpacked" ] || { missing; exit $SKIP; }
  local work
  work=$(mktemp -d "${TMPDIR:-/tmp}/torture_unlisted.XXXXXX") || exit 1
  trap 'rm -rf "$work"' EXIT
  joined_lists "$run_list" > "$work/run_list" || exit 1
  "$scan" ${TORTURE_SCAN_OPTIONS:-} unlisted "$dir" "$work/run_list" "$skip_list" > "$work/unlisted" || { echo "torture_scan failed"; exit 1; }
  local total kept
  total=$(wc -l < "$work/unlisted")
  kept=$(grep -c ' skip ' "$work/unlisted")
  grep ' skip ' "$work/unlisted" | sed 's/ skip /: skipped by /'
  grep ' run$' "$work/unlisted" | cut -d' ' -f1 > "$work/to_run"
  export -f plan_args
  export TORTURE_CCRUN=$ccrun TORTURE_SCAN=$scan TORTURE_DIR=$dir TORTURE_WORK=$work
  # One line a program: NAME and ccrun's status.
  xargs -a "$work/to_run" -P "$jobs" -I{} bash -c '
    name=$1; shift
    plan_args "$TORTURE_SCAN" "$TORTURE_DIR" "$name"
    "$TORTURE_CCRUN" "$@" "${ARGS[@]}" "$TORTURE_DIR/$name" > /dev/null 2>&1
    echo "$name $?"' _ {} "$@" > "$work/results"
  local ran pass
  ran=$(wc -l < "$work/results")
  pass=$(awk '$2 == 0' "$work/results" | wc -l)
  sort "$work/results" | awk '$2 != 0 { print $1 ": fails (ccrun " $2 ")" }'
  echo "$total programs of the package in neither list: $kept kept out by their dg- directives, $pass of $ran run pass"
  exit 0
}

check() {
  local scan=$1 dir=$2 run_list=$3 skip_list=$4 joined status
  [ -f "$dir/.unpacked" ] || { missing; exit $SKIP; }
  joined=$(mktemp "${TMPDIR:-/tmp}/torture_lists.XXXXXX") || exit 1
  joined_lists "$run_list" > "$joined" || { rm -f "$joined"; exit 1; }
  "$scan" ${TORTURE_SCAN_OPTIONS:-} check "$dir" "$joined" "$skip_list"
  status=$?
  rm -f "$joined"
  return $status
}

mode=${1:-}
shift || true
case $mode in
  unpack) [ $# -eq 1 ] || exit 2; unpack "$1" ;;
  run) [ $# -ge 4 ] || exit 2; run_one "$@" ;;
  opt) [ $# -ge 5 ] || exit 2; opt_programs "$@" ;;
  unlisted) [ $# -ge 6 ] || exit 2; unlisted "$@" ;;
  check) [ $# -eq 4 ] || exit 2; check "$@" ;;
  *) echo "usage: torture.sh unpack DIR | run CCRUN SCAN DIR NAME [OPT]... | opt CCRUN SCAN DIR OPT_DIFF NAMES [OPT]... | unlisted CCRUN SCAN DIR RUN SKIP JOBS [OPT]..."; exit 2 ;;
esac
