#!/usr/bin/env bash
# Writes the source of a module whose records are large: twenty thousand
# public symbols, in one code section, for the memory-limit probes of the
# readers of modules and libraries.
#   large_records.sh OUT.asm
set -eu
{
  echo "        .PROGRAM many"
  for i in $(seq 1 20000); do echo "        .EXPORT public_symbol_$i"; done
  echo "        .SECTION CODE,CODE"
  for i in $(seq 1 20000); do echo "public_symbol_$i:"; done
  echo "        RETP"
  echo "        .END"
} > "$1"
