/* Floating operations on known values are left to the code generator's
   literals: the common-expression stage folds integers only, so no
   floating constant of its own making reaches an operand. */
int main(void)
{
  double x = 1.0;
  double y = 2.0;
  float f = 0.5f;

  if ((y > x--) != 1) return 1;
  if (x != 0.0) return 2;
  f = f * 4.0f - f;
  if (f != 1.5f) return 3;
  return 0;
}
