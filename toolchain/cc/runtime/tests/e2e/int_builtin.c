/* The 16-bit multiply and divide helpers: called on chip series 2 (the
   run-time library's ___mul ... ___modu), expanded in line on series 0;
   both give the same answers. Exit status names the first wrong one. */
long __mul(int, int);
unsigned long __mulu(unsigned int, unsigned int);
int __div(long, int);
unsigned int __divu(unsigned long, unsigned int);
int __mod(long, int);
unsigned int __modu(unsigned long, unsigned int);

struct signed_case {
    int a, b;
    long product;
    long dividend;
    int quotient, remainder;
};

struct unsigned_case {
    unsigned int a, b;
    unsigned long product;
    unsigned long dividend;
    unsigned int quotient, remainder;
};

/* Each row: a, b, a * b in 32 bits, a dividend whose quotient by b fits
   in 16 bits, that quotient and the remainder. */
static const struct signed_case signed_cases[] = {
    {0, 1, 0L, 0L, 0, 0},
    {-1, -1, 1L, -1L, 1, 0},
    {32767, 32767, 1073676289L, 1073676289L, 32767, 0},
    {-32767 - 1, -32767 - 1, 1073741824L, 1073709056L, -32767, 0},
    {-32767 - 1, 32767, -1073709056L, -1073709056L, -32767 - 1, 0},
    {300, -300, -90000L, 90001L, -300, 1},
    {-7, 3, -21L, -22L, -7, -1},
    {1234, 10, 12340L, 327679L, 32767, 9},
    {-2, 16384, -32768L, -536870911L, -32767, -16383},
};

static const struct unsigned_case unsigned_cases[] = {
    {0U, 1U, 0UL, 0UL, 0U, 0U},
    {65535U, 65535U, 4294836225UL, 4294836225UL, 65535U, 0U},
    {65535U, 2U, 131070UL, 131071UL, 65535U, 1U},
    {256U, 256U, 65536UL, 65536UL, 256U, 0U},
    {40000U, 3U, 120000UL, 196607UL, 65535U, 2U},
    {1U, 65535U, 65535UL, 4294901759UL, 65535U, 65534U},
};

#define COUNT(t) (sizeof t / sizeof t[0])

int main(void)
{
    const struct signed_case* c;
    const struct unsigned_case* u;
    unsigned i = 0;
    for (c = signed_cases; c != signed_cases + COUNT(signed_cases); ++c, ++i) {
        if (__mul(c->a, c->b) != c->product) return 1 + 3 * i;
        if (__div(c->dividend, c->b) != c->quotient) return 2 + 3 * i;
        if (__mod(c->dividend, c->b) != c->remainder) return 3 + 3 * i;
    }
    for (u = unsigned_cases, i = 0; u != unsigned_cases + COUNT(unsigned_cases); ++u, ++i) {
        if (__mulu(u->a, u->b) != u->product) return 100 + 3 * i;
        if (__divu(u->dividend, u->b) != u->quotient) return 101 + 3 * i;
        if (__modu(u->dividend, u->b) != u->remainder) return 102 + 3 * i;
    }
    return 0;
}
