#!/usr/bin/env bash
# Reduces a random program whose result differs, with creduce: a smaller
# program stays interesting while avr-gcc on simavr and the suite in a
# good model agree and a bad model prints something else (or fails).
#
#   csmith_reduce.sh BUILD PROGRAM.c GOOD_MODEL BAD_MODEL [SIMULATOR]
#
# GOOD_MODEL may be "avr": then only the oracle is the reference. The
# reduced program replaces PROGRAM.c (creduce keeps PROGRAM.c.orig).
# SIMULATOR is the bad run's module (default Wv513f3).
set -u
build=$(cd "$1" && pwd) program=$2 good=$3 bad=$4 module=${5:-Wv513f3}
here=$(cd "$(dirname "$0")" && pwd)
command -v creduce > /dev/null || { echo "creduce is not installed"; exit 77; }
dir=$(cd "$(dirname "$program")" && pwd)
name=$(basename "$program")
test=$dir/interesting.sh
cat > "$test" << EOF
#!/usr/bin/env bash
# Interesting: well-defined enough for avr-gcc's warnings, ends on simavr
# with a checksum, and the suite's $bad model disagrees with it.
inc=/usr/include/csmith
macros="-DNOT_PRINT_CHECKSUM -DUNSAFE_FLOAT"
avr-gcc -mmcu=atmega1284p -O0 -funsigned-char -Wall -Werror=uninitialized -Werror=maybe-uninitialized \\
  -Werror=return-type -Werror=implicit-function-declaration -Werror=int-conversion -Werror=incompatible-pointer-types \\
  -Werror=sequence-point -Werror=array-bounds -Werror=div-by-zero -Werror=overflow -Werror=shift-count-overflow \\
  -Werror=implicit-int -Werror=main \\
  -I "\$inc" \$macros $name "$here/avr_console.c" -o oracle.elf > /dev/null 2>&1 || exit 1
avr=\$(timeout 10 simavr -m atmega1284p oracle.elf 2>&1 | grep -o 'checksum = [0-9A-F]*' | head -1)
[ -n "\$avr" ] || exit 1
run() {
  M513_SIMRUN=$dir/simrun_module.sh M513_RANDOM_MODULE=\$2 timeout 20 "$build/bin/ccrun" -chip KQ51254 -model \$1 \\
    -limit 20000000 -I "$here/include" -I "\$inc" \$macros $name 2> /dev/null | tr -d '\n'
}
if [ "$good" != avr ]; then
  [ "\$(run $good Wv513f3)" = "\$avr" ] || exit 1
fi
[ "\$(run $bad $module)" != "\$avr" ]
EOF
chmod +x "$test"
cat > "$dir/simrun_module.sh" << EOF
#!/bin/sh
shift
exec "$build/bin/simrun" "\$M513_RANDOM_MODULE" "\$@"
EOF
chmod +x "$dir/simrun_module.sh"
cd "$dir" || exit 1
"$test" || { echo "$name is not interesting to begin with"; exit 1; }
creduce --n "${CREDUCE_JOBS:-2}" "$test" "$name"
