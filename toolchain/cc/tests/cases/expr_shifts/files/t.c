/* Shift counts around the operand width; c is promoted to int before its shift. */
int x;
char c;
long l;
unsigned u;
void f(void)
{
    int y;
    y = x << 16;
    y = x << 15;
    y = c << 9;
    c <<= 9;
    c >>= 8;
    y = x >> -1;
    y = u >> 0xffff;
    l = l << 31;
    l = l << 32;
    y = 1 << 20;
    x <<= 16;
    y = x << 1.0;
}
