#!/bin/bash
# The HEX tools benchmark: one image of 1 MiB (0x00000-0xFFFFF, a gap
# here and there for the padding) through srecadj, ihexadj and srec2bin,
# each beside srec_cat doing the same work (the range filled with 0xFF,
# written as S-records, Intel HEX or binary), in one run. The figure of
# each program is the median of RUNS runs, printed as MB/s of the range
# (1 MB = 2^20 bytes). Run by hand:
#
#   bench/hex_tools/hex_tools_bench.sh [BUILD]
#
# Environment: RUNS (5); KEEP=1 keeps the work folder.
set -u
BUILD=${1:-build}
RUNS=${RUNS:-5}
bin=$(cd "$BUILD/bin" 2>/dev/null && pwd) || { echo "hex_tools_bench: no $BUILD/bin" >&2; exit 1; }
for p in srecadj ihexadj srec2bin; do
  [ -x "$bin/$p" ] || { echo "hex_tools_bench: no $bin/$p" >&2; exit 1; }
done
command -v srec_cat > /dev/null || { echo "hex_tools_bench: srec_cat is missing (Debian's srecord)" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/hex_tools_bench.XXXXXX") || exit 1
[ "${KEEP:-0}" = 1 ] || trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export TMP=$work

# The input: 16-byte records as the converters write them, 4 KiB gaps
# every 64 KiB.
gen=()
for ((b = 0; b < 16; b++)); do
  gen+=(-generate $((b * 0x10000)) $((b * 0x10000 + 0xF000)) -repeat-data $((b + 1)) 0x5A 0xA5 0x3C $((255 - b)))
done
srec_cat "${gen[@]}" -o in.mhx -address-length=4 -line-length=46 -disable=data-count -execution-start-address=0 \
  2> /dev/null || exit 1
srec_cat in.mhx -o in.hex -intel -line-length=44 2> /dev/null || exit 1
range=$((0x100000))

# time_run NAME COMMAND...: us[NAME] := the median wall time of RUNS runs
# in microseconds; a failing run stops the benchmark.
declare -A us
time_run() {
  local name=$1 times=() t0 t1 r
  shift
  for ((r = 0; r < RUNS; r++)); do
    t0=$(date +%s%N)
    "$@" > run.log 2>&1 || { echo "hex_tools_bench: $name failed:" >&2; cat run.log >&2; exit 1; }
    t1=$(date +%s%N)
    times+=($(((t1 - t0) / 1000)))
  done
  local sorted
  mapfile -t sorted < <(printf '%s\n' "${times[@]}" | sort -n)
  us[$name]=${sorted[$((RUNS / 2))]}
}

time_run srecadj "$bin/srecadj" -ran 0,0xFFFFF -o out.ahx in.mhx
time_run srec_cat_srec srec_cat in.mhx -fill 0xFF 0 $range -o cat.mhx -address-length=4 -line-length=46
time_run ihexadj "$bin/ihexadj" -ran 0,0xFFFFF -o out.aix in.hex
time_run srec_cat_ihex srec_cat in.hex -intel -fill 0xFF 0 $range -o cat.hex -intel -line-length=44
time_run srec2bin "$bin/srec2bin" -ran 0,0xFFFFF -o out.bin in.mhx
time_run srec_cat_bin srec_cat in.mhx -fill 0xFF 0 $range -o cat.bin -binary

# The same work: the images must agree before the figures mean anything.
srec_cmp out.ahx cat.mhx > /dev/null 2>&1 || echo "hex_tools_bench: srecadj's image differs from srec_cat's" >&2
srec_cmp out.aix -intel cat.hex -intel > /dev/null 2>&1 || echo "hex_tools_bench: ihexadj's image differs from srec_cat's" >&2
cmp -s out.bin cat.bin || echo "hex_tools_bench: srec2bin's image differs from srec_cat's" >&2

# MB/s of the range from microseconds.
rate() { awk -v us="$1" -v n=$range 'BEGIN { printf "%8.1f", (us > 0 ? n / 1048576 / (us / 1e6) : 0) }'; }
printf '%-10s %12s %12s %8s\n' "work" "ours MB/s" "srec_cat" "ratio"
for pair in "srecadj srec_cat_srec" "ihexadj srec_cat_ihex" "srec2bin srec_cat_bin"; do
  read -r ours theirs <<< "$pair"
  printf '%-10s %12s %12s %8s\n' "$ours" "$(rate "${us[$ours]}")" "$(rate "${us[$theirs]}")" \
    "$(awk -v a="${us[$theirs]}" -v b="${us[$ours]}" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')"
done
