#!/usr/bin/env bash
# The loader program's engine loading a 256 KiB monitor image (.mhx, S3
# records of 32 bytes) into the stand-in emulator over the
# pseudo-terminal, TCP on the loopback and the simulated USB device,
# through montest: the median wall time of RUNS interleaved rounds and
# montest's instructions under callgrind (both of its threads; the
# stand-in runs in its own process). Run from the worktree after a
# release build:
#
#   bench/montools/monload_bench.sh [BUILD_DIR]
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../../tests/jobs.sh" || exit 1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../bench_timing.sh"
build=$(cd "${1:-build}" && pwd)
montest=$build/bin/montest
fakeice=$build/tests/fakeice
for f in "$montest" "$fakeice" "$build/bin/UxUSB.so"; do
  [ -e "$f" ] || { echo "monload_bench.sh: no $f: build first" >&2; exit 2; }
done
runs=${RUNS:-5}
work=$(mktemp -d)
fake_pid=
stop_fake() {
  end_job "$fake_pid"
  fake_pid=
}
on_exit 'stop_fake; rm -rf "$work"'
cd "$work"
mkdir bus
export M513_USB_SIM=$work/bus

# The image: its header at 0x230000, then 8192 records of 32 bytes.
awk 'BEGIN {
  printf "S315002300004D4F4E1234020803000000000000000000\n"
  for (i = 0; i < 8192; i++) {
    a = 0x230010 + 32 * i
    line = sprintf("S325%08X", a)
    for (j = 0; j < 32; j++) line = line sprintf("%02X", (i + j) % 256)
    print line "00"
  }
  print "S70500000000FA"
}' > image.mhx
echo 'monitor 1234 2 8 1 1' > flash

# start_fake LINK: a stand-in for the next run; addr is what montest opens.
start_fake() {
  stop_fake
  rm -f addr "bus/dev1"
  case $1 in
    usb) "$fakeice" usb "$work/bus/dev1" --model flash --flash flash --idle 20000 > addr 2> /dev/null & ;;
    *) "$fakeice" "$1" --model flash --flash flash --idle 20000 > addr 2> /dev/null & ;;
  esac
  fake_pid=$!
  for _ in $(seq 200); do [ -s addr ] && break; sleep 0.02; done
  addr=$(head -1 addr)
}

for link in pty tcp usb; do
  bt_add "$link" true
  case $link in
    pty) opts='--rs "$addr" 9600' ;;
    tcp) opts='--lan "$addr"' ;;
    usb) opts='--usb' ;;
  esac
  # The address is the stand-in's of this run: the command is expanded then.
  bt_cmd[$link]="\"$montest\" monload --model EQ7098 $opts --area 1 --no-waits load image.mhx"
  bt_prep "$link" "start_fake $link"
done

echo "image: $(wc -c < image.mhx) bytes of text, 262144 data bytes; $(bt_load)"
bt_run "$runs"
printf '%-6s %10s %12s %16s\n' link median-ms peak-KiB instructions
for link in pty tcp usb; do
  printf '%-6s %10s %12s %16s\n' "$link" "$(bt_ms "$link")" "$(bt_kib "$link")" "$(bt_instructions "$link")"
done
stop_fake
echo "$(bt_load)"
