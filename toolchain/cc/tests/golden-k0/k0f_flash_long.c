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
