/* A product of two unsigned 16-bit values widened to unsigned long is
   one 16-bit multiply when optimised; a sign-extended operand keeps the
   32-bit product. The exit status is the first check that fails. */
unsigned short a = 60000, b = 60000;
unsigned char c = 200;
short sneg = -3;
unsigned long mul(unsigned short x, unsigned short y) { return (unsigned long)x * (unsigned long)y; }
unsigned long mulc(unsigned char x, unsigned short y) { return (unsigned long)x * (unsigned long)y; }
unsigned long muls(short x, unsigned short y) { return (unsigned long)x * (unsigned long)y; }
int main(void)
{
    if (mul(a, b) != 3600000000UL) return 1;
    if (mulc(c, b) != 12000000UL) return 2;
    if (muls(sneg, 2) != (unsigned long)(-6L)) return 3;
    if (mul(0, b) != 0UL || mul(1, 65535) != 65535UL) return 4;
    return 0;
}
