/* Constants assigned after a conditional increment, and loops that index a at an offset or a scale
   of their counter. */
extern void take(int *p);
char a[40];
int once(int n) {
  int x;
  if (n) n++;
  x = 5;
  return n + x;
}
int entry(int n) {
  int x = 5;
  if (n) n++;
  return n + x;
}
int twice(int n) {
  int x;
  if (n) n++;
  x = 5;
  n += x;
  x = 5;
  return n + x;
}
int address(int n) {
  int x;
  if (n) n++;
  x = 5;
  /* x is reached through its address here, so the 5 must be in memory by the time of the call. */
  take(&x);
  return n + x;
}
int loop(int n) {
  int x = n, i, s = x;
  for (x = 5, i = 0; i < n; i++) s += a[i + 4] * x;
  return s;
}
int nested(int n) {
  int i, j, s = 0;
  for (i = 0; i < n; i++)
    for (j = 0; j < n; j++) s += a[j + 1];
  return s;
}
int scaled(int n) {
  int i, s = 0;
  for (i = 0; i < n; i++) s += a[4 * (i + 1)];
  return s;
}
