/* Loops up to a bound read from a string literal: ten passes of 3 give 30 of the expected 42. */
char *p = "\x05";
int f(int n)
{
  int s = 0;
  int i;
  for (i = 0; i < "\x0a"[0]; i++)
    s += n;
  *p = 7;
  return s + p[0] + "\x05"[0];
}
int main(void)
{
  return f(3) == 42 ? 0 : 1;
}
