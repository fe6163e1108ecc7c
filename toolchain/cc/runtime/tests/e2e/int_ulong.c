/* 32-bit unsigned multiply, divide and remainder (MULUL, DIVUL, MODUL)
   over a table of operands at the words' boundaries and spread between
   them; exit status 3 * row + 1, + 2 or + 3 names the first wrong
   product, quotient or remainder. Then constant operands and values kept
   across the calls. */
#include "int_ulong_cases.h"

#define ROWS (sizeof cases / sizeof cases[0])

static int check_table(void)
{
    unsigned i;
    for (i = 0; i < ROWS; ++i) {
        unsigned long a = cases[i][0], b = cases[i][1];
        if (a * b != cases[i][2]) return (int)(3 * i + 1);
        if (a / b != cases[i][3]) return (int)(3 * i + 2);
        if (a % b != cases[i][4]) return (int)(3 * i + 3);
    }
    return 0;
}

/* Read at run time, so that nothing is folded. */
unsigned long given = 0xFEDCBA98UL;

static int check_constants(void)
{
    unsigned long v = given;
    if (v / 10 != 427587855UL) return 250;
    if (v % 10 != 2) return 251;
    if (v * 0x10001UL != 0xB974BA98UL) return 252;
    if (0xFFFFFFFFUL / v != 1UL || 0xFFFFFFFFUL % v != 0x01234567UL) return 253;
    return 0;
}

static int check_live(void)
{
    unsigned long a = given, b = 0x10003UL, c = 3UL;
    unsigned long q = a / b, r = a % b, p = a * c, s = p / c, t = q * b + r;
    if (q != 0xFED9UL || r != 0xBE0DUL || p != 0xFC962FC8UL || s != 0x54320FEDUL || t != a) return 254;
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
