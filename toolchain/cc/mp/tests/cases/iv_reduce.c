/* Loops whose bodies use a linear function of the counter, such as i * 4 or 10 - i, some with
   constant bounds. */
int a[400];
void index4(int n) { int i; for (i = 0; i < n; i++) a[i * 4] = 0; }
int from10(void) { int i, y = 0; for (i = 0; i < 100; i++) y += 10 - i; return y; }
void bound100(void) { int i; for (i = 0; i < 100; i++) a[i * 4] = 0; }
unsigned ubound(void) { unsigned u, s = 0; for (u = 0; u < 100; u++) s += u * 4; return s; }
int arms(int n) { int i, s = 0, t = 0; for (i = 0; i < n; i++) { if (i & 1) s += i * 6; else t += i * 6; } return s - t; }
/* i is still read after the loop, where it is 10: the result is 55 + 10 = 65. */
int after(void) { int i, s = 0; for (i = 0; i < 10; i++) s += 10 - i; return s + i; }
