# The float sources of the run-time library, relative to this directory:
# one assembly entry per routine, each a call of one of the entry shapes
# in flt_entry.inc, and the C cores behind them.
set(M513_RT_FLOAT_ASM
  fadd.asm
  fmul.asm
  fdiv.asm
  fcmp.asm
  ftest.asm
  itof.asm
  uitof.asm
  ltof.asm
  ultof.asm
  ftoi.asm
  ftoui.asm
  ftol.asm
  ftoul.asm
)
set(M513_RT_FLOAT_ASM_INCLUDES flt_entry.inc)
set(M513_RT_FLOAT_C
  flt_pack.c
  flt_add.c
  flt_mul.c
  flt_div.c
  flt_cmp.c
  flt_from_long.c
  flt_from_ulong.c
  flt_to_signed.c
  flt_to_unsigned.c
)
