/* chips: KQ51254 */
/* Expression statements that name a structure or a union through a
   pointer or a subscript, whose value no register holds: with a volatile
   member they stopped the register allocation (reduced from a random
   program). Exit status names the first wrong result. */
struct s { volatile int a; long b; } v[2];
union u { volatile int a; long b; } w;
struct s *p = &v[1];
union u *q = &w;
volatile int scalar = 3, *r = &scalar;
int k = 1;

int main(void)
{
    v[k].a = 7;
    v[0];
    *p;
    *q;
    p[0];
    *r;
    if (v[1].a != 7 || p->a != 7) return 1;
    q->b = 0x10002L;
    *q;
    if (w.a != 2) return 2;
    return 0;
}
