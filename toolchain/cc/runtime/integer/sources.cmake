# The integer sources of the run-time library, relative to this directory.
# One routine a source, so that the linker takes only the routines used.
set(M513_RT_INTEGER_ASM
  mulw.asm
  divw.asm
  modw.asm
  mull.asm
  divl.asm
  modl.asm
  mulul.asm
  divul.asm
  modul.asm
  loadspb.asm
  memcpyff.asm
  builtin_mulu.asm
  builtin_divu.asm
  builtin_modu.asm
  # The long long routines: each an entry of llong_entry.inc over a C
  # core of the llong_*.c sources.
  addll.asm subll.asm andll.asm orll.asm xorll.asm negll.asm notll.asm
  mulll.asm mulull.asm divll.asm divull.asm modll.asm modull.asm
  shlll.asm shrll.asm shrull.asm cmpll.asm cmpull.asm
  itoll.asm uitoll.asm ltoll.asm ultoll.asm lltol.asm
  lltod.asm ulltod.asm dtoll.asm dtoull.asm lltof.asm ulltof.asm ftoll.asm ftoull.asm
)
# The shape of builtin_mulu, builtin_divu and builtin_modu; those of the
# long long routines.
set(M513_RT_INTEGER_ASM_INCLUDES builtin_entry.inc llong_entry.inc)
# The double entries' shapes, which llong_entry.inc builds on (a path from
# lib/513/runtime/).
set(M513_RT_INTEGER_ASM_SHARED_INCLUDES double/dbl_entry.inc)
set(M513_RT_INTEGER_C
  builtin_mul.c
  builtin_div.c
  builtin_mod.c
  builtin_cover.c
  builtin_trace.c
  branch_profile.c
  llong_support.c llong_arith.c llong_mul.c llong_div.c llong_shift.c
  llong_cmp.c llong_int.c llong_real.c
)
