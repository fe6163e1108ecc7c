/* Float to double (FTOD, exact) and double to float (DTOF, rounded to
 * nearest even).  A float is its 32 bits in an unsigned long. */
#include "dbl_core.h"

void DBL_FN __dbl_from_float(dbl_u16 DBL_FAR *r, dbl_u32 f)
{
  dbl_u32 s = f & 0x80000000UL;
  int e = (int)((f >> 23) & 0xFF);
  dbl_u32 m = f & 0x7FFFFFUL;
  int shift;
  if (e == 0xFF) {
    /* A NaN keeps its payload and becomes quiet. */
    if (m) __dbl_store(r, s | 0x7FF80000UL | (m >> 3), m << 29);
    else __dbl_store(r, s | 0x7FF00000UL, 0);
    return;
  }
  if (e == 0) {
    if (m == 0) {
      __dbl_store(r, s, 0);
      return;
    }
    shift = __dbl_clz32(m) - 8;
    m = (m << shift) & 0x7FFFFFUL;
    e = 1 - shift;
  }
  __dbl_store(r, s | ((dbl_u32)(e + 896) << 20) | (m >> 3), m << 29);
}

dbl_u32 DBL_FN __dbl_to_float(const dbl_u16 DBL_FAR *x)
{
  dbl_u32 s = (x[3] & 0x8000) ? 0x80000000UL : 0;
  int e = (int)((x[3] >> 4) & 0x7FF);
  dbl_u32 h = ((dbl_u32)(x[3] & 0xF) << 16) | x[2];
  dbl_u32 l = ((dbl_u32)x[1] << 16) | x[0];
  dbl_u32 z, rb;
  int n;
  if (e == DBL_EXP_MAX) {
    if (h | l) return s | 0x7FC00000UL | (h << 3) | (l >> 29);
    return s | 0x7F800000UL;
  }
  /* 30 significand bits, the leading one at bit 30; the rest sticky. */
  z = (h << 10) | (l >> 22);
  if (l & 0x3FFFFFUL) z |= 1;
  if (e == 0 && z == 0) return s;
  z |= 0x40000000UL;
  e -= 0x381;
  if (e >= 0xFD) {
    if (e > 0xFD || z + 0x40 >= 0x80000000UL) return s | 0x7F800000UL;
  }
  if (e < 0) {
    n = -e;
    if (n >= 31) z = z != 0;
    else z = (z >> n) | ((z << (32 - n)) != 0);
    e = 0;
  }
  rb = z & 0x7F;
  z = (z + 0x40) >> 7;
  if (rb == 0x40) z &= ~1UL;
  if (z == 0) e = 0;
  return s | (((dbl_u32)e << 23) + z);
}
