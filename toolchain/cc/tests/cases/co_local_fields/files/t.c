/* ARGS(little): -zfe=Finputi -zdump=co -zdbg=Ab t.c t.asm */
/* EXIT(little): 0 */
/* ARGS(big): -zfe=Finputi -zbe=endian_bit_big -zdump=co -zdbg=Ab t.c t.asm */
/* EXIT(big): 0 */
/* Bit-field containers shrink to the byte or word that holds the field,
   the bit offset then counted from the container's top (with little-endian
   numbering; big-endian offsets stay); an indexed store computes the
   container's address into a temporary first. */
struct F { unsigned a : 3; unsigned b : 5; unsigned c : 6; unsigned d : 10; };
struct L { unsigned long e : 12; unsigned long g : 9; unsigned long h : 11; };
struct F sf, af[4];
struct L sl;
int fields(int i, struct F *p)
{
  int r;
  sf.b = i;
  r = sf.c + sf.d;
  sl.h = i;
  r += (int)sl.g + (int)sl.e;
  af[i].c = 3;
  p[i].b = r;
  p->a = 1;
  return r;
}
