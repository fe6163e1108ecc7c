int a[32768]; /* ERROR 4244: array is too large */
int b[32767];
char c[65535];
char d[65536]; /* ERROR 4244: array is too large */
int e[2][16384]; /* ERROR 4244: array is too large */
int f[2][16383];
char *g[32768]; /* ERROR 4244: array is too large */
int h[][40000]; /* ERROR 4244: array is too large */
typedef int Row[16384];
Row two[2]; /* ERROR 4244: array is too large */
Row one[1];
