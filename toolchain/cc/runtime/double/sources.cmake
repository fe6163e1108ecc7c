# The double sources of the run-time library, relative to this directory.
# Each routine is its own assembly entry that adapts the code generator's
# protocol to a C core, a call of one of the entry shapes in
# dbl_entry.inc; the cores share dbl_support.c.
set(M513_RT_DOUBLE_ASM
  faddl.asm fmull.asm fdivl.asm fcmpl.asm ftestl.asm
  itod.asm uitod.asm ltod.asm ultod.asm ftod.asm
  dtoi.asm dtoui.asm dtol.asm dtoul.asm dtof.asm
)
set(M513_RT_DOUBLE_ASM_INCLUDES dbl_entry.inc)
set(M513_RT_DOUBLE_C
  dbl_support.c dbl_add.c dbl_mul.c dbl_div.c dbl_cmp.c
  dbl_from_int.c dbl_to_int.c dbl_float.c
)
