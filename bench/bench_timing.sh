# The timing every benchmark script shares, sourced (". bench/bench_timing.sh"):
# commands registered under names are run in interleaved rounds, the one
# that goes first changing from round to round, so that a machine getting
# busier or quieter, or a warm cache, favours none of them; each name's
# figure is the median of its rounds, with its peak resident memory; the
# load average is printed beside the figures, since a loaded machine makes
# every one of them slower.
#
#   bt_add NAME COMMAND...     a command to time (run from the current folder)
#   bt_prep NAME SHELL_TEXT    run (eval) before each of NAME's runs, untimed
#   bt_run ROUNDS              ROUNDS interleaved rounds of every command
#   bt_ms NAME, bt_kib NAME    median wall time (ms), median peak memory (KiB)
#   bt_rc NAME                 the exit code of the last run
#   bt_instructions NAME       instructions of one run under callgrind (all
#                              threads), or "-" without valgrind
#   bt_count COMMAND...        the same for a command and every program it
#                              starts
#   bt_load                    "load average 1.02 0.98 0.90"
#
# A benchmark whose program prints its own figure (a rate, say) runs in
# the same interleaved order without the wall clock:
#   bt_figures ROUNDS DIR FN NAME...  FN NAME, ROUNDS times for every NAME;
#                              the last line each call prints is appended
#                              to DIR/NAME
#   bt_median < numbers        the median of numbers one a line (the mean
#                              of the middle two when their count is even)
#
# Peak memory needs GNU time (/usr/bin/time); without it the figure is "-".

declare -a bt_names=()
declare -A bt_cmd=() bt_prep_text=() bt_times=() bt_mems=() bt_last_rc=()

bt_add() {
  local name=$1 q
  shift
  printf -v q '%q ' "$@"
  bt_names+=("$name")
  bt_cmd[$name]=$q
  bt_times[$name]="" bt_mems[$name]=""
}

bt_prep() { bt_prep_text[$1]=$2; }

bt_load() {
  local one five fifteen rest
  read -r one five fifteen rest < /proc/loadavg
  echo "load average $one $five $fifteen"
}

# One timed run of NAME.
bt_once() {
  local name=$1 t0 t1 rc mem="-" out
  [ -n "${bt_prep_text[$name]:-}" ] && eval "${bt_prep_text[$name]}"
  out=$(mktemp "${TMPDIR:-/tmp}/bt_time.XXXXXX")
  t0=$(date +%s%N)
  if [ -x /usr/bin/time ]; then
    eval "/usr/bin/time -f %M -o $out ${bt_cmd[$name]}" > /dev/null 2>&1
    rc=$?
    mem=$(tail -1 "$out")
    [[ "$mem" =~ ^[0-9]+$ ]] || mem="-"
  else
    eval "${bt_cmd[$name]}" > /dev/null 2>&1
    rc=$?
  fi
  t1=$(date +%s%N)
  rm -f "$out"
  bt_last_rc[$name]=$rc
  bt_times[$name]+="$(((t1 - t0) / 1000000)) "
  bt_mems[$name]+="$mem "
}


# Round r starts with the name r places along, and every other round goes
# through them backwards, as in bt_run.
bt_order() {
  local r=$1 n=$2 i
  for ((i = 0; i < n; i++)); do
    if ((r % 2)); then echo $(((r - i + n) % n)); else echo $(((r + i) % n)); fi
  done
}

bt_run() {
  local rounds=$1 r k
  for ((r = 0; r < rounds; r++)); do
    for k in $(bt_order "$r" ${#bt_names[@]}); do bt_once "${bt_names[$k]}"; done
  done
}

bt_figures() {
  local rounds=$1 dir=$2 fn=$3 r k
  shift 3
  local names=("$@")
  for ((r = 0; r < rounds; r++)); do
    for k in $(bt_order "$r" ${#names[@]}); do
      "$fn" "${names[$k]}" | tail -n 1 >> "$dir/${names[$k]}" || return 1
    done
  done
}

bt_median() {
  sort -g | awk '{ v[NR] = $1 } END {
    if (NR == 0) exit 1
    if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

bt_median_of() {
  tr ' ' '\n' | grep -E '^[0-9]+$' | sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "-" }'
}

bt_ms() { printf '%s' "${bt_times[$1]}" | bt_median_of; }
bt_kib() { printf '%s' "${bt_mems[$1]}" | bt_median_of; }
bt_rc() { echo "${bt_last_rc[$1]:-}"; }

# The instructions of the callgrind files OUT.* (one a process, and its
# threads, added up); the files go.
bt_callgrind_total() {
  cat "$1".* 2> /dev/null | awk '/^summary:/ { n += $2 } END { if (n) printf "%.0f\n", n; else print "-" }'
  rm -f "$1" "$1".*
}

bt_instructions() {
  local name=$1 out
  command -v valgrind > /dev/null || { echo "-"; return; }
  [ -n "${bt_prep_text[$name]:-}" ] && eval "${bt_prep_text[$name]}"
  out=$(mktemp "${TMPDIR:-/tmp}/bt_cg.XXXXXX")
  eval "valgrind --tool=callgrind --callgrind-out-file=$out.%p ${bt_cmd[$name]}" > /dev/null 2>&1
  bt_callgrind_total "$out"
}

bt_count() {
  local out
  command -v valgrind > /dev/null || { echo "-"; return; }
  out=$(mktemp "${TMPDIR:-/tmp}/bt_cg.XXXXXX")
  valgrind --tool=callgrind --trace-children=yes --callgrind-out-file="$out.%p" "$@" > /dev/null 2>&1
  bt_callgrind_total "$out"
}
