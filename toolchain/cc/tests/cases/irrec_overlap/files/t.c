/* Locals of separate blocks never live together; f returns 5 for nonzero c, otherwise 9. */
int f(int c)
{
  int x = 0;
  if (c) {
    int a = 1;
    x = a;
  } else {
    int b = 2;
    long l = 3;
    x = b + (int)l;
  }
  {
    int d = 4;
    x = x + d;
  }
  return x;
}
