/* Counting loops over one array that differ in step, in closing test, in the width of the counter
   and in whether the body steps i too. */
int a[100];
void up(int n) { int i; for (i = 0; i < n; i++) a[i] = 0; }
void by_two(int n) { int i; for (i = 0; i <= n; i += 2) a[i] = 1; }
void equal(int n) { int i; for (i = 0; i == n; i++) a[i] = 2; }
void narrow(signed char n) { signed char i; for (i = 0; i < n; i++) a[i] = 3; }
void twice(int n) { int i; for (i = 0; i < n; i++) { a[i] = 4; i++; } }
