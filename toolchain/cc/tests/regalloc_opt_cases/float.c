/* Adds 0.75 repeatedly, wrapping above 10: twenty passes give 15 - 10 = 5, exact in binary. */
float f(int n)
{
  float s = 0.0f;
  int i;
  for (i = 0; i < n; i++) {
    s += 0.75f;
    if (s > 10.0f) s -= 10.0f;
  }
  return s;
}
int main(void)
{
  if (f(4) != 3.0f) return 1;
  return f(20) == 5.0f ? 0 : 2;
}
