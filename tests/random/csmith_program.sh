# The random program of a seed, as both differentials build it: sourced
# by csmith_seed.sh and csmith_opt.sh.
#
# csmith_generate SEED writes program.c in the current folder and returns
# 1 with the reason in CSMITH_WHY when csmith or the hook fails.
#
# The options of every program. The compiler's C89 rules refuse what
# two of the generator's features write: bit-fields wider than int (16
# bits, E4116C) and initializers with addresses of locals (E4032C).
csmith_options=(--no-longlong --no-math64 --no-packed-struct --quiet --no-argc --max-funcs 3
  --no-bitfields --no-pointers)
csmith_include=${CSMITH_INCLUDE:-/usr/include/csmith}
# Both compilers take the same source with the same macros: the checksum
# is printed by the harness (NOT_PRINT_CHECKSUM), and the floating-point
# wrappers, which no program here calls, keep C89 constants
# (UNSAFE_FLOAT drops their C99 hexadecimal ones).
macros=(-DNOT_PRINT_CHECKSUM -DUNSAFE_FLOAT)

# Whether csmith and its headers are installed.
csmith_installed() {
  command -v csmith > /dev/null && [ -f "$csmith_include/csmith.h" ]
}

csmith_generate() {
  local seed=$1
  CSMITH_WHY=
  if ! csmith --seed "$seed" "${csmith_options[@]}" -o generated.c > csmith.err 2>&1; then
    CSMITH_WHY="csmith failed: $(head -c 300 csmith.err)"
    return 1
  fi
  # The checksum in full: platform_main_end prints it with %X, one int,
  # half of it on a 16-bit target; the harness prints both halves.
  # The names handed to the checksum are printed only with the hash
  # values, which no run asks for: they are left out, or the oracle's 16 KB
  # of RAM, which holds every string, would not hold larger programs.
  if ! awk '
    /^#include "csmith.h"/ {
      print
      print "#define transparent_crc(value, name, flag) transparent_crc(value, \"\", flag)"
      print "#define transparent_crc_bytes(p, n, name, flag) transparent_crc_bytes(p, n, \"\", flag)"
      next
    }
    /^int main \(void\)/ && !hooked {
      print "/* The checksum in full, both halves of its 32 bits, on either target. */"
      print "static void harness_checksum(uint32_t crc)"
      print "{"
      print "    printf(\"checksum = %04X%04X\\n\", (unsigned)(crc >> 16), (unsigned)(crc & 0xFFFFU));"
      print "}"
      print ""
      hooked = 1
    }
    /platform_main_end\(crc32_context \^ 0xFFFFFFFFUL, print_hash_value\);/ {
      sub(/platform_main_end\(crc32_context \^ 0xFFFFFFFFUL, print_hash_value\);/,
          "harness_checksum(crc32_context ^ 0xFFFFFFFFUL);")
      called = 1
    }
    { print }
    END { if (!hooked || !called) exit 1 }
  ' generated.c > program.c; then
    CSMITH_WHY="the generated program has no main or no checksum call to hook"
    return 1
  fi
  return 0
}
