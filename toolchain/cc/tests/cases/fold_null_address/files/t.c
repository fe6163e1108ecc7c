/* Object and function addresses are never null, so g returns 2 for any p. */
int a[3];
int f(void);
int g(int *p) {
  if (a == 0) return 1;
  if (f != 0) return 2;
  if (&a[1] == 0) return 3;
  return p == 0;
}
