/* model: L */
/* chips: KQ51254 */
/* The float routines from the library of the large model, where every
   call and every data pointer is far: a sum, a product, a quotient, a
   compare and the conversions both ways. Exit 0, or the failed check.
   Chip series 0 loads the far data's bank with MOV ADB, #bank, which
   the fast simulator does not decode: series 2 only. */
typedef union {
  unsigned long u;
  float f;
} bits;

volatile float a = 2.5f, b = -0.75f;
volatile long l = -7L;

static unsigned long fbits(float f) {
  bits r;
  r.f = f;
  return r.u;
}

int main(void) {
  float *p = (float *)&a;
  if (fbits(a + b) != 0x3FE00000UL) return 1;  /* 1.75 */
  if (fbits(a * b) != 0xBFF00000UL) return 2;  /* -1.875 */
  if (fbits(a / b) != 0xC0555555UL) return 3;  /* -3.3333333 */
  if (fbits(a - b) != 0x40500000UL) return 4;  /* 3.25 */
  if (!(b < a) || a <= b || *p != 2.5f) return 5;
  if (fbits((float)l) != 0xC0E00000UL) return 6;
  if ((long)(a * 3.0f) != 7L || (int)b != 0) return 7;
  return 0;
}
