/* Saves the old sum in t while s is overwritten; the result is 3 * 28 = 84. */
int v[8];
int f(int n)
{
  int i, s = 0;
  for (i = 0; i < n; i++) {
    int t = s;
    s = v[i] * 3;
    s += t;
  }
  return s;
}
int main(void) { int i; for (i = 0; i < 8; i++) v[i] = i; return f(8) == 84 ? 0 : 1; }
