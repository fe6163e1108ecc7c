#!/usr/bin/env bash
# Writes a C program of FILES files of FUNCS functions each into DIR:
# fFILE.c with globals gFILE_K and functions fnFILE_K of
# about twenty lines each, every one calling the one before it, and
# main.c calling the last function of every file. Both compilers build
# it unchanged.
#
#   gen_program.sh DIR FILES FUNCS
set -euo pipefail
dir=$1 files=$2 funcs=$3
mkdir -p "$dir"
for ((f = 0; f < files; f++)); do
  awk -v f="$f" -v n="$funcs" 'BEGIN {
    printf "/* generated: file %d */\n", f
    for (k = 0; k < n; k++) printf "int g%d_%d;\n", f, k
    printf "\n"
    for (k = 0; k < n; k++) {
      printf "int fn%d_%d(int a, int b)\n{\n", f, k
      printf "\tint s;\n\tint t;\n\n"
      printf "\ts = a + b;\n\tt = s * %d;\n", k % 7 + 1
      printf "\tif (t > %d)\n\t\tt = t - s;\n\telse\n\t\tt = t + 1;\n", k
      printf "\tg%d_%d = s ^ t;\n", f, k
      if (k > 0) printf "\treturn fn%d_%d(t, s) + 1;\n}\n\n", f, k - 1
      else printf "\treturn t;\n}\n\n"
    }
  }' > "$dir/f$f.c"
done
{
  for ((f = 0; f < files; f++)); do echo "int fn${f}_$((funcs - 1))(int a, int b);"; done
  echo
  echo "int main(void)"
  echo "{"
  echo "	int r = 0;"
  for ((f = 0; f < files; f++)); do echo "	r = r + fn${f}_$((funcs - 1))(r, $f);"; done
  echo "	return r;"
  echo "}"
} > "$dir/main.c"
