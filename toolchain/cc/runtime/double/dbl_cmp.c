/* The order of two doubles (FCMPL, FTESTL). */
#include "dbl_core.h"

int DBL_FN __dbl_cmp(const dbl_u16 DBL_FAR *a, const dbl_u16 DBL_FAR *b)
{
  int sa = (a[3] & 0x8000) != 0, sb = (b[3] & 0x8000) != 0;
  dbl_u16 a3 = a[3] & 0x7FFF, b3 = b[3] & 0x7FFF;
  int c;
  if ((a3 > 0x7FF0 || (a3 == 0x7FF0 && (a[2] | a[1] | a[0]) != 0)) ||
      (b3 > 0x7FF0 || (b3 == 0x7FF0 && (b[2] | b[1] | b[0]) != 0)))
    return 2;
  /* The two zeros are equal. */
  if ((a3 | a[2] | a[1] | a[0] | b3 | b[2] | b[1] | b[0]) == 0) return 0;
  if (sa != sb) return sa ? -1 : 1;
  if (a3 != b3) c = a3 < b3 ? -1 : 1;
  else if (a[2] != b[2]) c = a[2] < b[2] ? -1 : 1;
  else if (a[1] != b[1]) c = a[1] < b[1] ? -1 : 1;
  else if (a[0] != b[0]) c = a[0] < b[0] ? -1 : 1;
  else c = 0;
  return sa ? -c : c;
}

/* The order of a double and zero: -1, 0 (either zero), 1, or 2 for NaN. */
int DBL_FN __dbl_test(const dbl_u16 DBL_FAR *a)
{
  dbl_u16 a3 = a[3] & 0x7FFF;
  if (a3 > 0x7FF0 || (a3 == 0x7FF0 && (a[2] | a[1] | a[0]) != 0)) return 2;
  if ((a3 | a[2] | a[1] | a[0]) == 0) return 0;
  return (a[3] & 0x8000) ? -1 : 1;
}
