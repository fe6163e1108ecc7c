/* ARGS(series2): -zfe=Finputi -zbe=be1=1 t.c t.asm */
/* EXIT(series2): 0 */
/* ARGS(series1): -zfe=Finputi -zbe=513series=kq51100 t.c t.asm */
/* EXIT(series1): 0 */
/* Library calls: long division calls DIVL; int division and remainder
   call DIVW and MODW only in chip series 2 (series 1 divides in line and
   declares neither); float subtraction calls FADD with the second operand
   negated into RW4, double subtraction FADDL with both pushed and the
   result popped; a float compared with 0.0 calls FTEST with one operand,
   with another value FCMP, and the branch tests the flags. */
extern long a, b;
extern int i, j;
extern float f, g;
extern double d, e;
void ldiv(void) { a = a / b; }
void idiv(void) { i = i / j; j = i % j; }
void fsub(void) { f = f - g; }
void dsub(void) { d = d - e; }
void ftest(void) { if (f == 0.0f) i = 1; }
void fcmp(void) { if (f < g) i = 2; }
