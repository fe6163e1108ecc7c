/* Conversions between char, int and long, then long and int arithmetic, through globals that main
   checks. */
int i;
unsigned u;
char c;
unsigned char uc;
long l;
unsigned long ul;
void narrow(void) { c = i; }
void widen(void) { l = c; }
void uwiden(void) { ul = uc; }
void mask(void) { u = i & 255; }
long mul(long a, long b) { return a * b; }
int div(int a, int b) { return a / b + a % b; }
int call(int a) { narrow(); return a + i; }
int main(void)
{
    i = 0x1281;
    narrow();
    widen();
    uc = 200;
    uwiden();
    mask();
    /* 0x1281 narrows to 0x81; the expected values use the same cast, so they hold for signed and
       unsigned char. */
    if (c != (char)0x81 || l != (long)(char)0x81 || ul != 200 || u != 0x81) return 1;
    if (mul(70000L, 3L) != 210000L) return 2;
    if (div(17, 5) != 5) return 3;
    return call(3) == 0x1284 ? 0 : 4;
}
