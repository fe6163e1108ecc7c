/* ARGS(near): -zfe=Finputi t.c t.asm */
/* EXIT(near): 0 */
/* ARGS(series0): -zfe=Finputi -zbe=513series=kq51050 t.c t.asm */
/* EXIT(series0): 0 */
/* One-bit fields: of a directly addressed byte by SETB, CLRB and MOVB;
   through a pointer by shifts and masks of the byte; a signed field
   extends its bit. */
struct B { unsigned char a:1, b:1, c:6; } bits;
struct S { signed char s:1, t:1; } sbits;
struct W { unsigned int lo:4, x:1, hi:11; } wbits;
struct B *pb;
int y;

void f(void)
{
  bits.a = 1;
  bits.b = 0;
  y = bits.a;
  bits.a = y;
  y = sbits.t;
  wbits.x = 1;
  y = wbits.x;
  pb->a = 1;
  pb->b = 0;
  y = pb->b;
  pb->a = y;
}
