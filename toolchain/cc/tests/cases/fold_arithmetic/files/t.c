/* Bounds and static initializers must fold to constants; the function returns fold in part or
   whole. */
int a1[3 + 4 * 2 - (10 >> 1)];
int a2[(1 << 3) | 1];
int a3[-(-5)];
int a4[~0 & 7];
int a5[(2 > 1) + (1 && 0) + (0 || 3)];
/* 100 / 7 is 14, and 14 % 5 leaves a bound of 4. */
int a6[100 / 7 % 5];
int a7[(unsigned)-1 >> 12];
int a8[(int)2.75 + 0];
int a9[sizeof(int[0x10])];
char n[-1];
double d1 = 1.0 / 0.0;
double d2 = 1e308 * 10.0;
int f(int x) { return x + 1 + 2 - 4; }
int g(int x) { return (x | 1) | 6; }
int h(void) { return 1 << 16; }
int a[10];
int k(void) { return &a[5] - &a[2]; }
int m(void) { return (int)(&a[7] - a); }
