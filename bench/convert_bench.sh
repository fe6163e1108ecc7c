#!/bin/bash
# The converter benchmark: images of 1 MiB and 16 MiB (random bytes in full
# banks, as an absolute module and as bare bytes) through omf2srec, omf2hex
# and srec2ehex, against srec_cat and objcopy doing the same conversion of
# the same image with the same record length (16 bytes a record, as ours
# write them): the module's bytes to S-format and to Intel HEX, and our own
# S-format file to extended Intel HEX. (srec2ihex is not timed: its 16-bit
# form keeps only the first 64 KiB of an image.) The tools run in
# interleaved rounds (bench/bench_timing.sh); each figure is the median of
# RUNS rounds, as MiB of image a second, with the median peak memory.
#
#   bench/convert_bench.sh [BUILD]       (RUNS=5, SIZES="1 16", KEEP=1)
set -u
BUILD=${1:-build}
RUNS=${RUNS:-5}
SIZES=${SIZES:-1 16}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/bench_timing.sh"
bin=$(cd "$BUILD/bin" 2>/dev/null && pwd) || { echo "convert_bench: no $BUILD/bin" >&2; exit 1; }
gen=$(cd "$BUILD/bench" 2>/dev/null && pwd)/convert_bench
[ -x "$gen" ] || { echo "convert_bench: build convert_bench first" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/m513_convert_bench.XXXXXX") || exit 1
[ "${KEEP:-0}" = 1 ] || trap 'rm -rf "$work"' EXIT
export TMP=$work
has() { command -v "$1" > /dev/null; }

for mib in $SIZES; do
  dir=$work/$mib
  mkdir -p "$dir" && cd "$dir" || exit 1
  "$gen" . "$mib" || exit 1
  # Our S-format file is the input of the S-format conversions.
  "$bin/omf2srec" p.abs > /dev/null || { echo "convert_bench: omf2srec failed" >&2; exit 1; }
  cp p.mhx in.mhx
  bt_names=()
  bt_add "omf2srec" "$bin/omf2srec" p.abs
  bt_add "omf2hex" "$bin/omf2hex" p.abs
  bt_add "srec2ehex" "$bin/srec2ehex" in.mhx
  if has srec_cat; then
    bt_add "srec_cat bytes to S" srec_cat p.bin -binary -o c.mhx -obs 16
    bt_add "srec_cat bytes to HEX" srec_cat p.bin -binary -o c.hex -intel -obs 16
    bt_add "srec_cat S to HEX" srec_cat in.mhx -o c.ehx -intel -obs 16
  fi
  if has objcopy; then
    bt_add "objcopy bytes to S" objcopy -I binary -O srec --srec-len 16 p.bin o.mhx
    bt_add "objcopy bytes to HEX" objcopy -I binary -O ihex p.bin o.hex
  fi
  echo "image: $mib MiB, module of $(stat -c %s p.abs) bytes; $RUNS interleaved rounds; $(bt_load)"
  bt_run "$RUNS"
  printf '%-24s %8s %9s %10s  %s\n' tool ms "MiB/s" "peak KiB" exit
  for n in "${bt_names[@]}"; do
    ms=$(bt_ms "$n")
    awk -v n="$n" -v ms="$ms" -v mib="$mib" -v kib="$(bt_kib "$n")" -v rc="$(bt_rc "$n")" \
      'BEGIN { printf "%-24s %8d %9.1f %10s  %s\n", n, ms, (ms > 0 ? mib * 1000 / ms : 0), kib, rc }'
  done
  # Ours against the peers' conversion of the same kind: below 1 is ahead.
  pair() {
    [ -n "${bt_cmd[$2]:-}" ] || return 0
    awk -v a="$1" -v b="$2" -v x="$(bt_ms "$1")" -v y="$(bt_ms "$2")" \
      'BEGIN { if (y > 0) printf "  %-10s / %-22s %.2f\n", a, b, x / y }'
  }
  pair omf2srec "srec_cat bytes to S"; pair omf2srec "objcopy bytes to S"
  pair omf2hex "srec_cat bytes to HEX"; pair omf2hex "objcopy bytes to HEX"
  pair srec2ehex "srec_cat S to HEX"
  echo "$(bt_load) after"
  echo
done
