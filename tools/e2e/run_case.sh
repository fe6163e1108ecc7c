#!/usr/bin/env bash
# Runs the end-to-end case CASE_DIR of a tool: each of its runs in a fresh
# folder, compared with what the case expects (README.md tells the forms).
#
#   run_case.sh TOOL CASE_DIR
#
# The helper programs (omfdump, e2e_expect) are taken from $M513_TEST_BIN,
# else from the tests/ folder of the tool root. With M513_RECORD=1 the
# files a run is compared with (stdout, exit, the files in expect/) are
# rewritten from the run, for making a new case (read what it recorded
# before committing it).
set -u
tool=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
case_dir=$(cd "$2" && pwd)
root=$(cd "$(dirname "$tool")/.." && pwd)
source_root=$(cd "$(dirname "$0")/../.." && pwd)
helpers=${M513_TEST_BIN:-$root/tests}

# Scratch folders go where TMPDIR says when that is usable, else /tmp: the
# runs set TMP themselves, and a wrong one outside must not matter.
scratch=${TMPDIR:-/tmp}
{ [ -d "$scratch" ] && [ -w "$scratch" ]; } || scratch=/tmp
works=()
trap 'rm -rf "${works[@]}"' EXIT

fail=0

# A run's file: its own in runs/NAME/, else the case's.
pick() {
  if [ -e "$conf/$1" ]; then echo "$conf/$1"
  elif [ -e "$case_dir/$1" ]; then echo "$case_dir/$1"
  fi
}

# With M513_E2E_OBJECTS set, every object module a run writes is kept
# under that folder as CASE/RUN/PATH, for tests that read what the tool
# wrote; a case's own input left as it was is no module of the run.
kept=""
if [ -n "${M513_E2E_OBJECTS-}" ]; then
  kept="$M513_E2E_OBJECTS/$(basename "$case_dir")"
  rm -rf "$kept"
fi
keep_objects() {
  [ -n "$kept" ] || return 0
  local f rel
  while IFS= read -r -d '' f; do
    rel=${f#"$2"/}
    [ -f "$case_dir/files/$rel" ] && cmp -s "$f" "$case_dir/files/$rel" && continue
    mkdir -p "$(dirname "$kept/$1/$rel")"
    cp "$f" "$kept/$1/$rel"
  done < <(find "$2" -name '*.obj' -type f -print0)
}

# run NAME CONF EXIT ARG...: one run of the tool; its failures are printed
# with the run's name.
run() {
  local name=$1 want_code=$3
  conf=$2
  shift 3
  local label=""
  [ "$name" != "-" ] && label="[$name] "
  local work
  work=$(mktemp -d "$scratch/tmp.XXXXXXXXXX")
  works+=("$work")
  [ -d "$case_dir/files" ] && cp -R "$case_dir/files/." "$work/"
  # A run's own inputs go over the case's.
  [ "$conf" != "$case_dir" ] && [ -d "$conf/files" ] && cp -R "$conf/files/." "$work/"
  mkdir -p "$work/.tmp"

  local envs=(PATH="$PATH" HOME="$work" TMP="$work/.tmp" TZ=UTC)
  # The sanitizer build's tests stop the tool at its first report.
  local v
  for v in ASAN_OPTIONS UBSAN_OPTIONS; do
    [ -n "${!v-}" ] && envs+=("$v=${!v}")
  done
  # Runs kept for a comparison of two builds see one clock (faketime).
  if [ -n "${M513_E2E_KEEP-}" ]; then
    for v in LD_PRELOAD FAKETIME DONT_FAKE_MONOTONIC FAKETIME_NO_CACHE; do
      [ -n "${!v-}" ] && envs+=("$v=${!v}")
    done
  fi
  local env_file line
  env_file=$(pick env)
  if [ -n "$env_file" ]; then
    while IFS= read -r line || [ -n "$line" ]; do
      [ -z "$line" ] && continue
      line=${line//@WORK@/$work}
      envs+=("${line//@ROOT@/$root}")
    done < "$env_file"
  fi
  local args=()
  for line in "$@"; do
    line=${line//@WORK@/$work}
    args+=("${line//@ROOT@/$root}")
  done

  # Programs of the tool root that make the run's inputs first (assemble,
  # then link): each must end with 0, or the case fails before its tool runs.
  local before
  before=$(pick before)
  if [ -n "$before" ]; then
    local step words prog
    while IFS= read -r step || [ -n "$step" ]; do
      [ -z "$step" ] && continue
      step=${step//@WORK@/$work}
      step=${step//@SOURCE@/$source_root}
      read -ra words <<< "${step//@ROOT@/$root}"
      prog=${words[0]}
      [[ "$prog" == */* ]] || prog="$root/bin/$prog"
      if ! (cd "$work" && env -i "${envs[@]}" "$prog" "${words[@]:1}" > "$work/.before.out" 2>&1 < /dev/null); then
        echo "${label}before step failed: $step"
        head -40 "$work/.before.out"
        fail=1
        return
      fi
    done < "$before"
    rm -f "$work/.before.out"
  fi

  (cd "$work" && env -i "${envs[@]}" "$tool" "${args[@]}" > "$work/.stdout" 2> "$work/.stderr" < /dev/null)
  local code=$?
  keep_objects "$name" "$work"
  # With M513_E2E_KEEP set, the whole folder a run leaves (its outputs, its
  # standard output and error, its exit code) is copied under that folder
  # as CASE/RUN, so that two builds can be compared byte for byte.
  if [ -n "${M513_E2E_KEEP-}" ]; then
    local keep_to="$M513_E2E_KEEP/$(basename "$case_dir")/$name"
    rm -rf "$keep_to" && mkdir -p "$keep_to" && cp -R "$work/." "$keep_to/" && echo "$code" > "$keep_to/.exit"
  fi

  local dumps
  dumps=$(pick dumps)
  if [ -n "$dumps" ]; then
    while IFS= read -r line || [ -n "$line" ]; do
      [ -z "$line" ] && continue
      [ -f "$work/$line" ] || continue
      if ! "$helpers/omfdump" "$work/$line" > "$work/$line.dump" 2>&1; then
        echo "${label}omfdump found bad frames in $line"
        fail=1
      fi
    done < "$dumps"
  fi

  # Outputs are compared after the case's filter, when it has one.
  local filter
  filter=$(pick filter)
  filtered() {
    if [ -n "$filter" ]; then
      sed -E -f <(sed "s#@WORK@#$work#g" "$filter") "$1"
    else
      cat "$1"
    fi
  }

  local out out_re expect exit_file
  out=$(pick stdout)
  out_re=$(pick stdout.re)
  expect=$(pick expect)
  exit_file=$(pick exit)
  if [ -n "${M513_RECORD-}" ]; then
    [ -n "$out" ] && [ -z "$out_re" ] && filtered "$work/.stdout" > "$out"
    [ -n "$exit_file" ] && [ "$name" = "-" -o "$conf" != "$case_dir" ] && echo "$code" > "$exit_file"
    if [ -n "$expect" ]; then
      while IFS= read -r f; do
        rel=${f#"$expect/"}
        [ -f "$work/$rel" ] && filtered "$work/$rel" > "$f"
      done < <(find "$expect" -type f | sort)
    fi
  fi

  filtered "$work/.stdout" > "$work/.stdout.filtered"

  if [ "$code" != "$want_code" ]; then
    echo "${label}exit code $code, expected $want_code"
    fail=1
  fi
  local compared=1
  if [ -n "$out_re" ]; then
    local want got i
    mapfile -t want < "$out_re"
    mapfile -t got < "$work/.stdout.filtered"
    if [ "${#want[@]}" != "${#got[@]}" ]; then
      echo "${label}standard output has ${#got[@]} lines, expected ${#want[@]}"
      fail=1
    fi
    for i in "${!want[@]}"; do
      if ! [[ "${got[$i]-}" =~ ^${want[$i]}$ ]]; then
        echo "${label}line $((i + 1)) '${got[$i]-}' does not match '${want[$i]}'"
        fail=1
      fi
    done
  elif [ -n "$out" ]; then
    if ! cmp -s "$work/.stdout.filtered" "$out"; then
      echo "${label}standard output differs:"
      diff "$out" "$work/.stdout.filtered" | head -40
      fail=1
    fi
  else
    compared=0
  fi
  if [ -n "$expect" ]; then
    while IFS= read -r f; do
      rel=${f#"$expect/"}
      if [ ! -f "$work/$rel" ]; then
        echo "${label}missing output $rel"
        fail=1
      elif ! cmp -s "$f" <(filtered "$work/$rel"); then
        echo "${label}output $rel differs:"
        diff "$f" <(filtered "$work/$rel") | head -40
        fail=1
      fi
    done < <(find "$expect" -type f | sort)
  fi
  local absent
  absent=$(pick absent)
  if [ -n "$absent" ]; then
    while IFS= read -r f; do
      [ -z "$f" ] && continue
      if compgen -G "$work/$f" > /dev/null; then
        echo "${label}unexpected output $f"
        fail=1
      fi
    done < "$absent"
  fi
  # Nothing may reach standard error unless the case expects it there: a
  # sanitizer's report goes there too.
  local err
  err=$(pick stderr)
  if [ -n "$err" ]; then
    # Paths in standard error are the run's own: @WORK@ and @ROOT@ stand
    # for them in the expected text.
    sed -e "s#@WORK@#$work#g" -e "s#@ROOT@#$root#g" "$err" > "$work/.stderr.expected"
    if ! cmp -s "$work/.stderr" "$work/.stderr.expected"; then
      echo "${label}standard error differs:"
      diff "$work/.stderr.expected" "$work/.stderr" | head -40
      fail=1
    fi
  elif [ -s "$work/.stderr" ]; then
    echo "${label}unexpected standard error:"
    head -40 "$work/.stderr"
    fail=1
  fi
  # The notes in the inputs: diagnostics on their lines, bytes of statements.
  local notes
  notes=$("$helpers/e2e_expect" check "$case_dir/files" "$work" "$name" "$work/.stdout" "$compared" \
          "$helpers/omfdump") || fail=1
  [ -n "$notes" ] && printf '%s\n' "$notes" | sed "s/^/$label/"
}

runs=0
if [ -f "$case_dir/args" ]; then
  mapfile -t words < "$case_dir/args"
  run - "$case_dir" "$(cat "$case_dir/exit")" "${words[@]}"
  runs=$((runs + 1))
fi
folder_runs=()
for d in "$case_dir"/runs/*/; do
  [ -f "$d/args" ] || continue
  name=$(basename "$d")
  folder_runs+=("$name")
  mapfile -t words < "$d/args"
  run "$name" "${d%/}" "$(cat "$d/exit")" "${words[@]}"
  runs=$((runs + 1))
done
if ! headers=$("$helpers/e2e_expect" runs "$case_dir/files" "${folder_runs[@]}"); then
  echo "$headers"
  exit 1
fi
while IFS=$'\t' read -r name code line; do
  [ -z "$name" ] && continue
  read -ra words <<< "$line"
  d="$case_dir"
  [ "$name" != "-" ] && [ -d "$case_dir/runs/$name" ] && d="$case_dir/runs/$name"
  run "$name" "$d" "$code" "${words[@]}"
  runs=$((runs + 1))
done <<< "$headers"
if [ "$runs" = 0 ]; then
  echo "the case has no run: an args file, runs/NAME/args or a '; ARGS:' header"
  exit 1
fi
exit $fail
