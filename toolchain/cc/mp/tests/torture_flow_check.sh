#!/usr/bin/env bash
# The flow-graph check after the optimiser over the torture programs of a
# run list at every level: a long run, kept out of the suite. Each program
# (and each extra source its plan names) is preprocessed by the compiler
# driver with the torture options' chip, model and macros, compiled once by
# ccrun, then compiled by the checking ccores with the driver's
# vector and -K1 to -K4; a fault, a failed check or a compile that runs
# past its time is reported with the program and the level.
#   torture_flow_check.sh CCRUN CHECKER SCAN DIR RUN_LIST JOBS [CCRUN_OPTION]...
# with the torture tests' CCRUN_OPTIONs (-chip, -model, -D, -X ...) and
# their TORTURE_SCAN_OPTIONS in the environment.
set -u
[ $# -ge 6 ] || { echo "usage: torture_flow_check.sh CCRUN CHECKER SCAN DIR RUN_LIST JOBS [CCRUN_OPTION]..."; exit 2; }
ccrun=$1 checker=$2 scan=$3 dir=$4 list=$5 jobs=$6
shift 6
work=$(mktemp -d "${TMPDIR:-/tmp}/torture_flow.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
export FC_CCRUN=$ccrun FC_CHECKER=$checker FC_SCAN=$scan FC_DIR=$dir FC_WORK=$work
# shellcheck disable=SC2016
grep -v '^#' "$list" | grep . | xargs -P "$jobs" -I{} bash -c '
  name=$1; shift
  stem=${name%.c}
  files=("$FC_DIR/$name") defs=()
  while read -r kind rest; do
    case $kind in
      skip) exit 0 ;;
      define) defs+=(-D "$rest") ;;
      source) files+=("$FC_DIR/$rest") ;;
    esac
  done < <("$FC_SCAN" ${TORTURE_SCAN_OPTIONS:-} plan "$FC_DIR/$name")
  # The chip and model of the options give the vector.
  chip=KQ51254 model=S extra=() prev=
  for o in "$@"; do
    case $prev in -chip) chip=$o ;; -model) model=$o ;; -X) extra+=("$o") ;; esac
    prev=$o
  done
  mapfile -t vector < <("$FC_CCRUN" --print-ccores-args "$chip" "$model")
  case $model in S) keyword=SMALL ;; M) keyword=MEDIUM ;; C) keyword=COMPACT ;; L) keyword=LARGE ;; esac
  # The lines of one program go out together.
  report=$FC_WORK/$stem.report
  exec > "$report"
  trap "cat \"\$report\" >&3" EXIT
  for f in "${files[@]}"; do
    part=$(basename "$f" .c)
    w=$FC_WORK/$stem/$part
    mkdir -p "$w"
    if ! timeout -s KILL 120 "$(dirname "$FC_CCRUN")/qcc513s" -B -cpu "$chip" -model "$keyword" "${defs[@]}" -P \
           -o "$w/$part.i" "$f" > "$w/pp.log" 2>&1 ||
       ! timeout -s KILL 120 "$FC_CCRUN" -c "$@" "${defs[@]}" -o "$w/$part.obj" "$f" >> "$w/pp.log" 2>&1; then
      echo "$name: $part not compiled at -K0"; continue
    fi
    for level in 1 2 3 4; do
      timeout -s KILL 120 "$FC_CHECKER" "${vector[@]}" "${extra[@]}" -K$level "$w/$part.i" "$w/k$level.asm" > "$w/k$level.log" 2>&1
      code=$?
      if [ "$code" -eq 2 ] && grep -q " E[0-9]*C: " "$w/k$level.log"; then continue; fi
      [ "$code" -le 1 ] || { echo "$name: $part at -K$level: exit code $code"; grep -v "^\*\*\* .* [WI][0-9]*C: " "$w/k$level.log" | head -10; }
    done
  done
  echo "checked $name"' _ {} "$@" 3> "$work/results"
grep -v '^checked ' "$work/results"
echo "$(grep -c '^checked ' "$work/results") programs checked at -K1 to -K4"
! grep -qv '^checked ' "$work/results"
