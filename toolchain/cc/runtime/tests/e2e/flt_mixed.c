/* Floats mixed with every integer type in the usual conversions, float
   loop counters, conditions and conditional expressions on floats.
   Exit 0, or the number of the check that failed. */
typedef union {
  unsigned long u;
  float f;
} bits;

volatile int vi = -3;
volatile unsigned vu = 40000U;
volatile long vl = 100000L;
volatile unsigned long vul = 3000000000UL;
volatile float vf = 2.5f;
int main(void) {
  float f, t;
  int n;
  bits b;
  f = vi + vf;               /* -0.5 */
  if (f != -0.5f) return 1;
  f = vu * vf;               /* 100000 */
  if (f != 100000.0f) return 2;
  f = vl / vf;               /* 40000 */
  if (f != 40000.0f) return 3;
  f = vul - vf;              /* 2999999997.5, rounded to 3e9 */
  b.f = f;
  if (b.u != 0x4F32D05EUL) return 4;
  if (!(vf > 0)) return 5;
  if (vf < 2) return 6;
  n = 0;
  for (t = 0.0f; t < 1.0f; t += 0.125f) ++n;
  if (n != 8) return 7;
  n = vf > 2.0f ? 10 : 20;
  if (n != 10) return 8;
  t = vi < 0 ? -vf : vf;
  if (t != -2.5f) return 9;
  n = 0;
  t = 10.0f;
  while (t > 1.0f) {
    t = t / 2.0f;
    ++n;
  }
  if (n != 4) return 10;
  if ((vf && vi) != 1) return 11;
  if ((!vf) != 0) return 12;
  n = (int)vf * 3;
  if (n != 6) return 13;
  return 0;
}
