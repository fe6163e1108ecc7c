/* ARGS: -zfe=Finputi -zbe=vantos -zbe=513bitopt=debug -zbe=be1=3:4:5 t.c t.asm */
/* EXIT: 0 */
/* The block as lowered, after its temporaries are computed into their
   pseudo registers (the loaded global used twice, the service call's
   result) and after the service call's pushes are placed in front of the
   statement that holds it, between the trace lines of each block. */
int g;
int wai_flg(int, int, int, int);
int f(int a)
{
  return g++ + wai_flg(1, 2, 3, a);
}
