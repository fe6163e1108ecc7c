#!/usr/bin/env bash
# Runs one case of the transport against stand-in devices:
#
#   run_case.sh TRANSRUN FAKEICE MODULE_DIR CASE_DIR
#
# The case's file `devices` has one line a stand-in: its link (pty, tcp,
# usb NAME, prl NAME) and fakeice's options; a file named in an option
# is taken from the case. Each is started with its log, and what it
# prints is put for @ADDR1@, @ADDR2@ ... into the case's `commands`,
# which transrun runs; @BUS@ is the simulated bus's folder, @BIN@ the
# folder of UxUSB.so, @DK@ the folder of the modules for the second try.
# transrun's output, with the addresses put back as @ADDR1@ ..., must
# equal `expect`, the stand-ins' logs `log1.expect`
# ... where the case has them, and its exit code that of `status.expect`
# (0 without one). Every stand-in is ended before the end.
set -u
. "$(dirname "$0")/../../../tests/jobs.sh" || exit 1
transrun=$1 fakeice=$2 modules=$3 case=$4
work=$(mktemp -d "${TMPDIR:-/tmp}/m513_transport_XXXXXX")
pids=()
cleanup() {
  end_job "${pids[@]}"
  rm -rf "$work"
}
on_exit cleanup
mkdir -p "$work/bus"
cp "$case"/* "$work/" 2> /dev/null
cd "$work" || exit 1
export M513_USB_SIM=$work/bus M513_PRL_SIM=$work/bus

sed_args=(-e "s|@BUS@|$work/bus|g" -e "s|@BIN@|$modules/bin|g" -e "s|@DK@|$modules/tests/usb_dk|g")
n=0
back_args=(-e "s|$work|@WORK@|g")
if [ -f devices ]; then
  while read -r kind rest; do
    [ -z "$kind" ] && continue
    n=$((n + 1))
    args=()
    case $kind in
      usb | prl) read -r name rest <<< "$rest"; args=("$kind" "$work/bus/$name") ;;
      *) args=("$kind") ;;
    esac
    # shellcheck disable=SC2086
    "$fakeice" "${args[@]}" $rest --log "log$n" --idle 10000 > "addr$n" 2> "err$n" &
    pids+=($!)
    for _ in $(seq 100); do [ -s "addr$n" ] && break; sleep 0.05; done
    addr=$(head -1 "addr$n")
    [ -n "$addr" ] || { echo "stand-in $n did not start: $(cat "err$n")"; exit 1; }
    sed_args+=(-e "s|@ADDR$n@|$addr|g")
    back_args+=(-e "s|$addr|@ADDR$n@|g")
  done < devices
fi
sed "${sed_args[@]}" commands > commands.run
"$transrun" commands.run > output.run 2> errors
status=$?
# The addresses of this run are written back as the case names them.
sed "${back_args[@]}" output.run > output

# The stand-ins end when their link closes; a bounded wait, then they are
# ended.
for p in "${pids[@]}"; do wait_job_end "$p" 100; done
end_job "${pids[@]}"
pids=()

# KEEP=DIR keeps what the run made, for a look at a new case.
if [ -n "${KEEP:-}" ]; then mkdir -p "$KEEP" && cp output errors log* "$KEEP/" 2> /dev/null; fi
fail=0
if ! diff -u expect output; then fail=1; fi
for e in log*.expect; do
  [ -f "$e" ] || continue
  if ! diff -u "$e" "${e%.expect}"; then fail=1; fi
done
if [ -f errors.expect ] && ! diff -u errors.expect errors; then fail=1; fi
expected_status=0
[ -f status.expect ] && expected_status=$(cat status.expect)
[ "$status" -eq "$expected_status" ] || { echo "transrun answered $status"; cat errors; fail=1; }
exit $fail
