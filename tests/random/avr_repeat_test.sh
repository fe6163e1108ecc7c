#!/usr/bin/env bash
# The oracle's runner tells a program that never ends from one that runs
# long: a loop whose counter steps by 2 and never meets 3 repeats its
# state; a loop over the same code whose counter, wider, meets its end
# after thousands of passes must still end with its checksum, and so
# must one that prints while it loops (the USART's timers pending).
#   avr_repeat_test.sh RUNNER WORK
set -u
runner=$1 work=$2
here=$(cd "$(dirname "$0")" && pwd)
command -v avr-gcc > /dev/null || { echo "avr-gcc is not installed"; exit 77; }
mkdir -p "$work" && cd "$work" || exit 1
program() {
  cat > "$1.c" << EOF2
#include <stdio.h>
#include <stdint.h>
static $2 x;
static uint16_t n;
int main(void)
{
    while (x != $3) {
        x += 2;
        n = n * 3 + 1;
        $4
    }
    printf("checksum = %04X\n", n);
    return 0;
}
EOF2
  avr-gcc -mmcu=atmega1284p -O0 -w "$1.c" "$here/avr_console.c" -o "$1.elf" || exit 1
}
fail=0
check() {
  timeout 60 "$runner" -repeat atmega1284p "$1.elf" > "$1.out" 2>&1
  local status=$?
  if [ "$status" != "$2" ] || ! grep -q "$3" "$1.out"; then
    echo "$1: exit status $status, expected $2 with '$3':"
    cat "$1.out"
    fail=1
  fi
}
program never uint8_t 3 ""
program ends uint16_t 40000 ""
program prints uint16_t 2000 'if (x % 500 == 0) printf(".\n");'
check never 3 'the program never ends'
check ends 0 'checksum = '
check prints 0 'checksum = '
[ "$fail" = 0 ] && echo "3 passed, 0 failed"
exit "$fail"
