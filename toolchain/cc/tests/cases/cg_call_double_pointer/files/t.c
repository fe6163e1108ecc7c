/* A double result of a call through a far pointer kept in the frame: the
   result area's address must be in A at the call, after the pointer's
   load through A. */
double apply(double (*g)(double))
{
  return g(2.0);
}
