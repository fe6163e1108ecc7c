/* chips: KQ51254 */
/* Drawn operands through every 32- and 16-bit multiply, divide and
   remainder, checked against a reference built from 16 x 16-bit products
   (__mulu, expanded in line as MULUW): products equal, a quotient times
   the divisor plus the remainder gives back the dividend exactly, the
   remainder is smaller than the divisor and has the dividend's sign.
   Operands are drawn with xorshift over shapes that favour divisors with
   a high word of 0 and the words' boundaries. Exit status: 1-2 the 32-bit
   unsigned checks, 11-14 the signed ones, 21-25 the 16-bit ones, 31-32
   the reference. On chip series 0 the compiler writes sign tests and
   shifts by one as shifts by an immediate count, which the fast simulator
   does not decode: the program runs on series 2 only. */
unsigned long __mulu(unsigned int, unsigned int);

#define ROUNDS 4000

static unsigned long state = 0x2545F491UL;
/* Shift counts through variables: the constant forms are another test. */
static int s13 = 13, s17 = 17, s5 = 5, s16 = 16;

static unsigned long draw(void)
{
    unsigned long x = state;
    x ^= x << s13;
    x ^= x >> s17;
    x ^= x << s5;
    state = x;
    return x;
}

/* A value of a drawn shape: all bits, a few low ones, a boundary. */
static unsigned long shaped(void)
{
    unsigned long x = draw();
    int shape = (int)(draw() & 7);
    int keep = (int)(draw() & 31);
    switch (shape) {
    case 0: return x;
    case 1:
    case 2: return x >> keep;
    case 3: return x & 0xFFFFUL;
    case 4: return (x & 1) ? 0x80000000UL : 0x7FFFFFFFUL;
    case 5: return (x & 1) ? 0xFFFFFFFFUL : 0x00010000UL;
    case 6: return x | 0x80000000UL;
    default: return (x >> keep) + 1;
    }
}

struct wide {
    unsigned long high, low;
};

/* The 64-bit product of two 32-bit values from four 16-bit products. */
static struct wide product(unsigned long a, unsigned long b)
{
    unsigned int al = (unsigned int)a, ah = (unsigned int)(a >> s16);
    unsigned int bl = (unsigned int)b, bh = (unsigned int)(b >> s16);
    unsigned long ll = __mulu(al, bl), lh = __mulu(al, bh), hl = __mulu(ah, bl), hh = __mulu(ah, bh);
    unsigned long middle = (ll >> s16) + (lh & 0xFFFFUL) + (hl & 0xFFFFUL);
    struct wide w;
    w.low = (middle << s16) | (ll & 0xFFFFUL);
    w.high = hh + (lh >> s16) + (hl >> s16) + (middle >> s16);
    return w;
}

/* a == q * b + r exactly, r < b. */
static int divides(unsigned long a, unsigned long b, unsigned long q, unsigned long r)
{
    struct wide p = product(q, b);
    unsigned long low = p.low + r;
    if (r >= b) return 0;
    if (p.high != 0 || low < p.low) return 0;
    return low == a;
}

static unsigned long magnitude(long v)
{
    return v < 0 ? 0UL - (unsigned long)v : (unsigned long)v;
}

static int check_unsigned(unsigned long a, unsigned long b)
{
    if (a * b != product(a, b).low) return 1;
    if (b == 0) return 0;
    if (!divides(a, b, a / b, a % b)) return 2;
    return 0;
}

static int check_signed(long a, long b)
{
    long q, r;
    if ((unsigned long)(a * b) != product((unsigned long)a, (unsigned long)b).low) return 11;
    if (b == 0 || (b == -1 && a == -2147483647L - 1)) return 0;
    q = a / b;
    r = a % b;
    if (!divides(magnitude(a), magnitude(b), magnitude(q), magnitude(r))) return 12;
    if (r != 0 && (r < 0) != (a < 0)) return 13;
    if (q != 0 && (q < 0) != ((a < 0) != (b < 0))) return 14;
    return 0;
}

static int check_words(unsigned int ua, unsigned int ub)
{
    int a = (int)ua, b = (int)ub, q, r;
    if ((unsigned int)(a * b) != (unsigned int)__mulu(ua, ub)) return 21;
    if (ub == 0) return 0;
    if (!divides(ua, ub, ua / ub, ua % ub)) return 22;
    if (b == -1 && a == -32767 - 1) return 0;
    q = a / b;
    r = a % b;
    if (!divides(magnitude(a), magnitude(b), magnitude(q), magnitude(r))) return 23;
    if (r != 0 && (r < 0) != (a < 0)) return 24;
    if (q != 0 && (q < 0) != ((a < 0) != (b < 0))) return 25;
    return 0;
}

int main(void)
{
    int i, status;
    for (i = 0; i < ROUNDS; ++i) {
        unsigned long a = shaped(), b = shaped();
        status = check_unsigned(a, b);
        if (status) return status;
        status = check_signed((long)a, (long)b);
        if (status) return status;
        status = check_signed(-(long)(a >> 1), (long)b);
        if (status) return status;
        status = check_words((unsigned int)a, (unsigned int)(b >> (int)(draw() & 15)));
        if (status) return status;
    }
    /* The reference itself, on known products. */
    if (product(0xFFFFFFFFUL, 0xFFFFFFFFUL).high != 0xFFFFFFFEUL || product(0xFFFFFFFFUL, 0xFFFFFFFFUL).low != 1UL)
        return 31;
    if (product(0x12345678UL, 0x9ABCDEF0UL).high != 0x0B00EA4EUL || product(0x12345678UL, 0x9ABCDEF0UL).low != 0x242D2080UL)
        return 32;
    return 0;
}
