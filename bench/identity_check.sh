#!/usr/bin/env bash
# Every output of the linker and of the module converters made by two tool
# roots, compared byte for byte: the runs of the end-to-end cases (every
# file a run leaves, its standard output and its exit code) and the link
# benchmark's objects linked with and without every list, its module then
# through each converter. For speed work that must change no output:
#
#   bench/identity_check.sh BEFORE_ROOT AFTER_ROOT [FILES [SECTIONS]]
#
# BEFORE_ROOT is a copy of the tool root as it was (cp -a build /tmp/base),
# AFTER_ROOT the new one. Both runs see one frozen clock (faketime), so the
# dates in modules and lists agree. Prints the files that differ; exit 0
# when none does. KEEP=1 keeps the work folder.
set -u
before=$(cd "${1:?BEFORE_ROOT}" && pwd) || exit 2
after=$(cd "${2:?AFTER_ROOT}" && pwd) || exit 2
files=${3:-40}
sections=${4:-500}
here=$(cd "$(dirname "$0")/.." && pwd)
command -v faketime > /dev/null || { echo "identity_check: needs faketime" >&2; exit 2; }
work=$(mktemp -d "${TMPDIR:-/tmp}/m513_identity.XXXXXX") || exit 2
[ "${KEEP:-0}" = 1 ] || trap 'rm -rf "$work"' EXIT
clock=(env DONT_FAKE_MONOTONIC=1 faketime -f "2026-01-02 03:04:05")

# The case folders of the tools whose outputs must not change.
case_dirs=()
for d in "$here"/toolchain/link/tests/cases/*/; do case_dirs+=("qlnk513s:$d"); done
for d in "$here"/toolchain/link/tests/srec_cases/*/; do case_dirs+=("omf2srec:$d"); done
for p in omf2hex omf2ihex omf2ehex omf2srec; do
  for d in "$here"/toolchain/convert/tests/cases/$p/*/; do case_dirs+=("$p:$d"); done
done

# Each side's root is copied to one place, so that the paths that lists
# and listings print (the tools find their root from their own path) are
# the same on both sides.
use_root() {
  rm -rf "$work/root"
  mkdir -p "$work/root"
  local from
  from=$([ "$1" = after ] && echo "$after" || echo "$before")
  cp -a "$from/bin" "$from/lib" "$from/tests" "$work/root/"
  [ -d "$from/bench" ] && cp -a "$from/bench" "$work/root/"
  root=$work/root
}
for side in before after; do
  use_root $side
  for c in "${case_dirs[@]}"; do
    tool=${c%%:*} dir=${c#*:}
    M513_TEST_BIN=$root/tests M513_E2E_KEEP="$work/$side/$tool" \
      "${clock[@]}" bash "$here/tools/e2e/run_case.sh" "$root/bin/$tool" "$dir" > /dev/null 2>&1
  done
done

# The benchmark's objects, assembled once by the old root.
gen="$before/bench/link_bench_gen"
use_root before
mkdir -p "$work/objects"
if [ -x "$gen" ]; then
  (cd "$work/objects" && "$gen" . "$files" "$sections" > /dev/null &&
     xargs -P 6 -n 10 sh -c 'for f; do "$0" -cpu KQ51242 "$f" > /dev/null 2>&1 || exit 255; done' \
       "$root/bin/qasm513s" < asm.list) || { echo "identity_check: the benchmark's objects failed" >&2; exit 2; }
  mapfile -t objs < "$work/objects/obj.list"
  link_runs=("plain:-Xm" "map:" "lists:-xl -sl -ml" "by_address:-an -xl -ml" "relocatable:-r -Xm")
  for side in before after; do
    use_root $side
    for l in "${link_runs[@]}"; do
      name=${l%%:*}
      read -r -a opts <<< "${l#*:}"
      # One folder for the runs of both sides, since lists print it.
      out="$work/run"
      rm -rf "$out" && mkdir -p "$out" "$work/$side/bench"
      cp "$work/objects"/*.obj "$out/"
      (cd "$out" && LUMTRA=$root/ TMP=$out "${clock[@]}" "$root/bin/qlnk513s" -cpu KQ51242 "${opts[@]}" -o p \
         "${objs[@]}" > stdout 2>&1; echo $? > .exit)
      if [ "$name" = plain ]; then
        for p in omf2hex omf2ihex omf2ehex omf2srec; do
          (cd "$out" && TMP=$out "${clock[@]}" "$root/bin/$p" p.abs > "$p.stdout" 2>&1; echo $? > ".$p.exit")
        done
      fi
      rm -f "$out"/m*.obj
      mv "$out" "$work/$side/bench/$name"
    done
  done
else
  echo "identity_check: no $gen, the benchmark's link not compared" >&2
fi

# The runs' folders and work files have names of their own: they are one
# folder and one work file here.
norm() { sed -E 's#/tmp/tmp\.[A-Za-z0-9]{10}#@WORK@#g; s#(^|[^A-Za-z0-9_])__[A-Za-z0-9]{6}#\1__WORK#g; s#'"$before"'|'"$after"'#@ROOT@#g' "$1"; }
differ=0 compared=0
# Work files have names of their own (__ and six letters): not compared.
work_file() { [[ "$(basename "$1")" =~ ^__[A-Za-z0-9]{6}$ ]]; }
while IFS= read -r -d '' f; do
  rel=${f#"$work/before/"}
  work_file "$rel" && continue
  compared=$((compared + 1))
  if [ ! -f "$work/after/$rel" ]; then
    echo "only before: $rel"
    differ=1
  elif ! cmp -s "$f" "$work/after/$rel" && ! cmp -s <(norm "$f") <(norm "$work/after/$rel"); then
    echo "differs: $rel"
    differ=1
  fi
done < <(find "$work/before" -type f -print0)
while IFS= read -r -d '' f; do
  rel=${f#"$work/after/"}
  work_file "$rel" && continue
  [ -f "$work/before/$rel" ] || { echo "only after: $rel"; differ=1; }
done < <(find "$work/after" -type f -print0)
echo "identity_check: $compared files compared, $([ $differ = 0 ] && echo none differs || echo some differ)"
[ "${KEEP:-0}" = 1 ] && echo "work kept in $work"
exit $differ
