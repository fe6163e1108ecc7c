/* Long multiply, divide and remainder, signed then unsigned; the later steps use earlier results,
   so one wrong step shows at the end. */
long p, q;
unsigned long u, v;
void g(void)
{
    p = p * q;
    p = p / q;
    q = p % q;
    u = u * v;
    u = u / v;
    v = u % v;
}
int main(void)
{
    p = -100000L;
    q = 3L;
    u = 100000UL;
    v = 7UL;
    g();
    /* p = -300000 / 3 = -100000, q = -100000 % 3 = -1;
       u = 700000 / 7 = 100000, v = 100000 % 7 = 5 */
    if (p != -100000L || q != -1L) return 1;
    if (u != 100000UL || v != 5UL) return 2;
    return 0;
}
