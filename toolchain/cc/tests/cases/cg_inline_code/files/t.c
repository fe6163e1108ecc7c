/* ARGS(series2): -zfe=Finputi -zfe=Fbuiltin-signed-multiple -zfe=Fbuiltin-unsigned-multiple t.c t.asm */
/* EXIT(series2): 0 */
/* ARGS(series0): -zfe=Finputi -zfe=Fbuiltin-signed-multiple -zfe=Fbuiltin-unsigned-multiple -zbe=513series=kq51050 t.c t.asm */
/* EXIT(series0): 0 */
/* The inline code: a variable interrupt level goes through PS with the
   13-bit shift; __set_vect with vector 5 writes at 0xFFE8 of bank 0xFF
   (ADB loaded directly in series 0); the 16-bit divide and modulo keep
   the divisor's register; a 10-byte structure copy between near objects
   counts in RW0 through A and copies with MOVSI DTB, DTB; a structure
   result is copied into the caller's area. */
extern __far __interrupt void handler(void);
struct S { char c[10]; } s1, s2;
extern long l;
extern int i;
extern unsigned u;
void levels(int v) { __set_il(v); __set_vect(5, handler); }
int divide(void) { return __divu(l, u) + __modu(l, u); }
void copy(void) { s1 = s2; }
struct S give(void) { return s2; }
