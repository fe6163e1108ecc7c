#!/bin/bash
# Every header the library ships, included alone and all together, as
# qcc513s compiles a source at each optimisation level and at -K SIZE and
# -K SPEED: no message at all (the library knowledge of the higher levels
# compares its functions with the headers' declarations).
#
#   headers_quiet.sh BIN_DIR INCLUDE_DIR
set -u
bin=$(cd "$1" && pwd) || exit 1
include=$(cd "$2" && pwd) || exit 1
work=$(mktemp -d "${TMPDIR:-/tmp}/headers_quiet.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
headers=()
for h in "$include"/*.h; do headers+=("$(basename "$h")"); done
[ ${#headers[@]} -gt 0 ] || { echo "no header in $include"; exit 1; }
fail=0
# check NAME SOURCE-LINES...: the source of the lines and a main, at every level.
check() {
  local name=$1 variant
  shift
  { printf '%s\n' "$@"; echo 'int main(void) { return 0; }'; } > "$name.c"
  for variant in -O0 -O1 -O2 -O3 -O4 "-K SIZE" "-K SPEED"; do
    # shellcheck disable=SC2086
    "$bin/qcc513s" -cpu KQ51254 $variant -S -o "$name.asm" "$name.c" > out 2>&1
    local code=$?
    if [ "$code" != 0 ] || [ -s out ]; then
      echo "$name at $variant: exit $code"
      head -20 out
      fail=1
    fi
  done
}
all=()
for h in "${headers[@]}"; do
  check "${h%.h}" "#include <$h>"
  all+=("#include <$h>")
done
check all "${all[@]}"
exit $fail
