/* 32-bit signed multiply, divide and remainder (MULL, DIVL, MODL) over a
   table of operands at the words' boundaries and spread between them;
   exit status 3 * row + 1, + 2 or + 3 names the first wrong product,
   quotient or remainder. Then the forms with a constant operand and
   values kept across the calls. */
#include "int_long_cases.h"

#define ROWS (sizeof cases / sizeof cases[0])

static int check_table(void)
{
    unsigned i;
    for (i = 0; i < ROWS; ++i) {
        long a = cases[i][0], b = cases[i][1];
        if (a * b != cases[i][2]) return (int)(3 * i + 1);
        if (a / b != cases[i][3]) return (int)(3 * i + 2);
        if (a % b != cases[i][4]) return (int)(3 * i + 3);
    }
    return 0;
}

/* Read at run time, so that nothing is folded. */
long given = -123456789L;

/* Constant divisors and multipliers still go through the routines. */
static int check_constants(void)
{
    long v = given;
    if (v / 10 != -12345678L) return 250;
    if (v % 10 != -9) return 251;
    if (v * -3 != 370370367L) return 252;
    if (1000000000L / (v / 1000000L) != -8130081L) return 253;
    return 0;
}

/* Several results alive at once: each call must keep the registers the
   caller holds values in. */
static int check_live(void)
{
    long a = given, b = 7L, c = -65536L;
    long q = a / b, r = a % b, p = a * c, s = p / c, t = q * b + r;
    if (q != -17636684L || r != -1L || p != -854261760L || s != 13035L || t != a) return 254;
    return 0;
}

int main(void)
{
    int status = check_table();
    if (status) return status;
    status = check_constants();
    if (status) return status;
    return check_live();
}
