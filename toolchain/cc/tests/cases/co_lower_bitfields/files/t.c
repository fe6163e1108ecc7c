/* ARGS(little): -zfe=Finputi -zbe=be1=1 t.c t.asm */
/* EXIT(little): 0 */
/* ARGS(big): -zfe=Finputi -zbe=endian_bit_big -zbe=be1=1 t.c t.asm */
/* EXIT(big): 0 */
/* Bit fields: a one-bit field of an external variable is read, written
   and tested with the bit nodes (a test against 0 on equal is a branch on
   a clear bit, on not equal one on a set bit); with big-endian bit
   numbering the bit counts within its byte. Other fields are extracted
   by shifts or a mask (an unsigned field at the container's bottom; a
   signed one there, c with big-endian numbering, by the shifts, which
   keep its sign), inserted by a shift into place under the clear
   mask, and a constant is ORed or ANDed in as a whole; a test against 0
   masks the container in place. */
struct F { unsigned a : 1; unsigned b : 3; signed int c : 4; unsigned d : 8; };
struct F sf;
struct L { unsigned long w : 20; unsigned long x : 12; } sl;
int bits(struct F *p, int v)
{
  int r;
  sf.a = 1;
  sf.a = v;
  r = sf.a;
  if (sf.a) r++;
  if (sf.a == 0) r--;
  p->b = 7;
  p->b = 0;
  p->b = 5;
  p->b = v;
  r += p->c + p->d;
  if (p->b) r++;
  if (p->b == 3) r++;
  sl.x = v;
  r += (int)sl.w;
  return r;
}
