#!/usr/bin/env bash
# The debug windows' output figures: 200 000 lines through the command
# window and 1 MB of characters through the terminal window, each as its
# document alone and with its offscreen Qt view; medians of 5 interleaved
# rounds, and callgrind instruction counts of the documents alone (the
# views' runs take minutes under callgrind).
#
#   bench/debug_windows/debug_windows_bench.sh BUILD_DIR
set -u
build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../bench_timing.sh"
prog="$build/bench/debug_windows_bench"
export QT_QPA_PLATFORM=offscreen
bt_add command_model "$prog" command model 200000
bt_add command_view "$prog" command view 200000
bt_add terminal_model "$prog" terminal model 1048576
bt_add terminal_view "$prog" terminal view 1048576
bt_run 5
for n in command_model command_view terminal_model terminal_view; do
  case $n in *_model) count=$(bt_instructions $n) ;; *) count=- ;; esac
  printf '%-15s %8s ms %8s KiB  %s instructions\n' "$n" "$(bt_ms $n)" "$(bt_kib $n)" "$count"
done
bt_load
