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
)
# The shape of builtin_mulu, builtin_divu and builtin_modu.
set(M513_RT_INTEGER_ASM_INCLUDES builtin_entry.inc)
set(M513_RT_INTEGER_C
  builtin_mul.c
  builtin_div.c
  builtin_mod.c
  builtin_cover.c
  builtin_trace.c
  branch_profile.c
)
