struct T { char a; int b; };
int f(char p, long q)
{
  char c; long l; int i;
  c = p; l = q; i = c;
  return i + (int)l;
}
int v(int a, ...)
{
  char buf[3];
  buf[0] = 1;
  return a + buf[0];
}
int h(int x, int y, int z)
{
  struct T t; double d; char s[5];
  t.b = x; d = y; s[0] = 1;
  return t.b + s[0] + (int)d + z;
}
long w(long a, int b) { return a + b; }
