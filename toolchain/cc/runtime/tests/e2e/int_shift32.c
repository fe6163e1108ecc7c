/* Shifts of 32-bit values left, logically right (unsigned) and
   arithmetically right (signed) by variable counts 0, 1, 8, 15, 16, 17
   and 31 (exit status 3 * row + 1, + 2 or + 3 for the first wrong one),
   then by the same constant counts (200 and up), and shifts in place. */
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

#define CONSTANT(n, left, right, arithmetic, status) \
    if ((v << n) != left || (v >> n) != right || (unsigned long)(s >> n) != arithmetic) return status

static int check_constant(void)
{
    unsigned long v = given;
    long s = (long)given;
    CONSTANT(0, 0x87654321UL, 0x87654321UL, 0x87654321UL, 200);
    CONSTANT(1, 0x0ECA8642UL, 0x43B2A190UL, 0xC3B2A190UL, 201);
    CONSTANT(15, 0xA1908000UL, 0x00010ECAUL, 0xFFFF0ECAUL, 202);
    CONSTANT(16, 0x43210000UL, 0x00008765UL, 0xFFFF8765UL, 203);
    CONSTANT(31, 0x80000000UL, 0x00000001UL, 0xFFFFFFFFUL, 204);
    return 0;
}

static int check_in_place(void)
{
    unsigned long v = given;
    long s = (long)given;
    int n = 4;
    v <<= n;
    v >>= 16;
    s >>= n;
    s <<= 1;
    if (v != 0x7654UL) return 210;
    if ((unsigned long)s != 0xF0ECA864UL) return 211;
    return 0;
}

int main(void)
{
    int status = check_variable();
    if (status) return status;
    status = check_constant();
    if (status) return status;
    return check_in_place();
}
