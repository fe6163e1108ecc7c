#!/usr/bin/env bash
# A complete old-syntax program, converted, assembles without an error.
#   assembles.sh BIN_DIR OLD.asm
set -eu
bin=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/qscv_assembles.XXXXXXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/src"
cp "$2" "$work/src/prog.asm"
cd "$work"
"$bin/qscv513s" -XV src/prog.asm
"$bin/qasm513s" -cpu KQ51254 prog.asm -o prog.obj > asm.out 2>&1 || { cat asm.out; exit 1; }
if grep -q ' E[0-9]*A:' asm.out; then cat asm.out; exit 1; fi
[ -s prog.obj ]
