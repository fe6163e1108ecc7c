/* The first peephole stage's rewrites on values read at run time: block
   copies of memcpy and strcpy, a product by 204 of a long, a difference
   compared with zero (signed and unsigned), conversions there and back,
   an address carried into its accesses and an increment; the exit status
   is the number of the first check that fails. */
#include <string.h>

char src[20] = "hello, world";
char dst[20];
int n = 5, three = 3, four = 4;
unsigned u3 = 3, u4 = 4;
long ten = 10;
double dd;
float ff;
int ii;

long times204(long x) { return (x + 1) * 204; }
int below(int a, int b) { if (a - b < 0) return 1; return 0; }
int unsigned_above(unsigned a, unsigned b) { if (a - b > 0) return 1; return 0; }
int differs(unsigned a, unsigned b) { if (a - b != 0) return 1; return 0; }
int count_down(int k) { int s = 0; while (k != 0) { s += k; k--; } return s; }
void g(int v) { ii += v; }

int main(void)
{
    int x, *p, v;
    memcpy(dst, src, n);
    if (dst[4] != 'o' || dst[5] != 0) return 1;
    strcpy(dst, "abc");
    if (dst[3] != 0 || dst[2] != 'c' || strcmp(dst, "abc") != 0) return 2;
    if (times204(ten) != 2244L || times204(-1L) != 0L) return 3;
    if (!below(three, four) || below(four, three)) return 4;
    if (!unsigned_above(u3, u4) || !unsigned_above(u4, u3) || unsigned_above(u3, u3)) return 5;
    if (!differs(u3, u4) || differs(u4, u4)) return 6;
    dd = n;
    ii = (int)(double)n;
    ff = (float)(double)n;
    if (ii != 5 || dd != 5.0 || ff != 5.0f) return 7;
    p = &x;
    *p = n + 2;
    if (*p + 1 != 8 || x != 7) return 8;
    ii = 0;
    v = n;
    g(v++);
    g(v);
    if (ii != 11 || v != 6) return 9;
    if (count_down(four) != 10) return 10;
    return 0;
}
