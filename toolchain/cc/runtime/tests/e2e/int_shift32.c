/* Shifts of 32-bit values left, logically right (unsigned) and
   arithmetically right (signed) by variable counts 0, 1, 8, 15, 16, 17
   and 31 (exit status 3 * row + 1, + 2 or + 3 for the first wrong one),
   and shifts in place (210 and up). The constant counts are in
   int_shift_const.c. */
#include "int_shift_cases.h"

#define ROWS (sizeof long_shifts / sizeof long_shifts[0])

static int check_variable(void)
{
    unsigned i;
    for (i = 0; i < ROWS; ++i) {
        unsigned long v = long_shifts[i][0];
        long s = (long)v;
        int n = (int)long_shifts[i][1];
        if ((v << n) != long_shifts[i][2]) return (int)(3 * i + 1);
        if ((v >> n) != long_shifts[i][3]) return (int)(3 * i + 2);
        if ((unsigned long)(s >> n) != long_shifts[i][4]) return (int)(3 * i + 3);
    }
    return 0;
}

/* Read at run time, so that nothing is folded. */
unsigned long given = 0x87654321UL;

static int check_in_place(void)
{
    unsigned long v = given;
    long s = (long)given;
    int n = 4, one = 1;
    v <<= n;
    v >>= 16;
    s >>= n;
    s <<= one;
    if (v != 0x7654UL) return 210;
    if ((unsigned long)s != 0xF0ECA864UL) return 211;
    return 0;
}

int main(void)
{
    int status = check_variable();
    if (status) return status;
    return check_in_place();
}
