/* Integers to double (ITOD, UITOD, LTOD, ULTOD): always exact. */
#include "dbl_core.h"

void DBL_FN __dbl_from_s16(dbl_u16 DBL_FAR *r, int x)
{
  dbl_s32 v = x;
  /* Negating in unsigned arithmetic also holds for the lowest value: -32768 gives 32768. */
  dbl_u32 m = v < 0 ? (dbl_u32)0 - (dbl_u32)v : (dbl_u32)v;
  __dbl_from_u32(r, m, v < 0);
}

void DBL_FN __dbl_from_u16(dbl_u16 DBL_FAR *r, dbl_u16 x)
{
  __dbl_from_u32(r, x, 0);
}

void DBL_FN __dbl_from_s32(dbl_u16 DBL_FAR *r, dbl_s32 x)
{
  /* For -2147483648 the unsigned subtraction gives 0x80000000, where a signed negation would
     overflow. */
  dbl_u32 m = x < 0 ? (dbl_u32)0 - (dbl_u32)x : (dbl_u32)x;
  __dbl_from_u32(r, m, x < 0);
}

void DBL_FN __dbl_from_ul32(dbl_u16 DBL_FAR *r, dbl_u32 x)
{
  __dbl_from_u32(r, x, 0);
}
