/* ARGS(default): -zfe=Finputi -zdump=co -zdbg=Ab t.c t.asm */
/* EXIT(default): 0 */
/* Compares of register values with 0 and -1: signed ones become the sign
   bit shifted down (of the value or its complement), unsigned ones the
   constant 0 or 1; the conversion of the result that follows takes the
   comparison's type, and without one a result of another type keeps the
   compare. A constant first operand goes second with the relation
   swapped, in branches too. */
int r; char c; long gl;
void signed_tests(int i)
{
  r = i < 0; r = i <= -1; r = i >= 0; r = i > -1;
  r = 0 > i; r = -1 < i; r = i < 1; r = i == 0;
}
void unsigned_tests(unsigned u)
{
  c = u < 0; c = u <= 65535u; c = u >= 0; c = u > 65535u;
  r = (unsigned)(u < 0);
}
void other_types(long l, char k)
{
  r = l < 0;
  c = l >= 0;
  if (l >= 0) r = 1;
  if (0 < l) r = 2;
}
