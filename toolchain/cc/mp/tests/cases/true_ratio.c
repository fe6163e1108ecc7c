/* Walks two short arrays while their elements match, with 32 counted as 0, and returns the index
   at which the walk stopped. */
int cmpfold(short *x, short *y, int n) {
  int i, a, b;
  for (i = 0; i < n; i++) {
    a = x[i];
    b = y[i];
    if (a == 32) a = 0;
    if (b == 32) b = 0;
    if (a != b) break;
  }
  return i;
}

int kept(short *x, short *y, int n) {
  int i, a = 0, b = 0;
  for (i = 0; i < n; i++) {
    a = x[i];
    b = y[i];
    if (a == 32) a = 0;
    if (b == 32) b = 0;
    if (a != b) break;
  }
  /* a and b are read after the loop, so their mapped values must survive both ways out of it. */
  return a - b;
}
