/* Passes floats mixed with an int, directly and through a function pointer, and sums a global and
   a local array; the exit status numbers the failing check. */
static float add3(float a, int b, float c) { return a + (float)b + c; }
static float (*fp)(float, int, float) = add3;
static float sum(const float *p, int n)
{
  float t = 0.0f;
  int i;
  for (i = 0; i < n; ++i)
    t += p[i];
  return t;
}
float garr[4] = {1.5f, 2.5f, -3.0f, 0.25f};
int main(void)
{
  float loc[3];
  if (add3(1.0f, 2, 3.5f) != 6.5f) return 1;
  if (fp(1.0f, -2, 0.5f) != -0.5f) return 2;
  if (sum(garr, 4) != 1.25f) return 3;
  loc[0] = 1.0f;
  loc[1] = 2.0f;
  loc[2] = 4.0f;
  if (sum(loc, 3) != 7.0f) return 4;
  return 0;
}
