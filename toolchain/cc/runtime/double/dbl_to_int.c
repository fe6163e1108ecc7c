/* Double to integers (DTOI, DTOUI, DTOL, DTOUL), truncating toward
 * zero.  Values out of range saturate, NaN gives 0, and a negative value
 * converted to an unsigned type gives the signed conversion's bits. */
#include "dbl_core.h"

dbl_s32 DBL_FN __dbl_to_s32(const dbl_u16 DBL_FAR *x)
{
  int big;
  dbl_u32 m = __dbl_trunc_u32(x, &big);
  if (big == 2) return 0;
  if (x[3] & 0x8000) {
    if (big || m > 0x80000000UL) m = 0x80000000UL;
    return (dbl_s32)((dbl_u32)0 - m);
  }
  if (big || m > 0x7FFFFFFFUL) m = 0x7FFFFFFFUL;
  return (dbl_s32)m;
}

dbl_u32 DBL_FN __dbl_to_u32(const dbl_u16 DBL_FAR *x)
{
  int big;
  dbl_u32 m;
  if (x[3] & 0x8000) return (dbl_u32)__dbl_to_s32(x);
  m = __dbl_trunc_u32(x, &big);
  if (big == 2) return 0;
  return big ? 0xFFFFFFFFUL : m;
}

int DBL_FN __dbl_to_s16(const dbl_u16 DBL_FAR *x)
{
  dbl_s32 v = __dbl_to_s32(x);
  if (v < -32768L) return -32767 - 1;
  if (v > 32767L) return 32767;
  return (int)v;
}

dbl_u16 DBL_FN __dbl_to_u16(const dbl_u16 DBL_FAR *x)
{
  dbl_u32 v;
  if (x[3] & 0x8000) return (dbl_u16)__dbl_to_s16(x);
  v = __dbl_to_u32(x);
  return v > 0xFFFFUL ? (dbl_u16)0xFFFF : (dbl_u16)v;
}
