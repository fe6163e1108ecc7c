/* ARGS(near): -zfe=Finputi t.c t.asm */
/* EXIT(near): 0 */
/* ARGS(large): -zfe=Finputi -ml t.c t.asm */
/* EXIT(large): 0 */
/* Arguments pushed and results popped: bytes and words through A with
   the shortest load of a constant, longs and floats as AH then A (a zero
   as two pushes of a cleared A), doubles high half first, from memory
   the half at +4 first; a double result is popped into its variable. A
   function returning a double copies it to the area whose address its
   caller left on the stack. */
void take(long, int, char, float);
void taked(double, double);
double give(void);
long lg;
char gc;
float gf;
double gd;

void f(void)
{
  double d;
  take(0L, 1, 'c', 2.0f);
  take(70000L, -200, gc, gf);
  take(lg, 300, 20, 0.0f);
  taked(gd, 1.5);
  d = give();
  gd = give();
}

double back(void)
{
  return gd;
}

double back_constant(void)
{
  return 1.5;
}

double back_call(void)
{
  return give();
}
