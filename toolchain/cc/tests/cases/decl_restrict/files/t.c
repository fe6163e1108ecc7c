restrict int x; /* ERROR 4241: invalid restrict qualifier */
int * restrict p;
void f(int a[restrict], int b[restrict 3]);
int c[restrict 3];
restrict restrict int *q; /* WARNING 1391: multiple `restrict' specified */ /* ERROR 4241: invalid restrict qualifier */
typedef int * restrict RP;
restrict RP rp; /* WARNING 1392: typedefed type already qualified with `restrict' */
