/* Array bounds from negative and zero to 2^32, with inner bounds missing and element types without
   size. */
int a[0]; int b[-1]; int c[0x7fff]; char d[0x8000]; long e[0x7fffffff]; char f[1][2][3][4][5];
int g[3][]; int h[][3]; extern int i[]; void j[3]; int k()[3]; int l[3](); struct N n[2];
char m[65536]; int o[40000]; char p[4294967295]; char q[4294967296];
