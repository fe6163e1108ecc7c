/* Shifts of 16-bit values left, logically right (unsigned) and
   arithmetically right (signed) by variable counts 0, 1, 7, 8, 14 and 15
   (exit status 3 * row + 1, + 2 or + 3 for the first wrong one), and
   bytes shifted after promotion (210 and up). The constant counts are in
   int_shift_const.c. */
#include "int_shift_cases.h"

#define ROWS (sizeof word_shifts / sizeof word_shifts[0])

static int check_variable(void)
{
    unsigned i;
    for (i = 0; i < ROWS; ++i) {
        unsigned int v = word_shifts[i][0];
        int s = (int)v;
        int n = (int)word_shifts[i][1];
        if ((v << n) != word_shifts[i][2]) return (int)(3 * i + 1);
        if ((v >> n) != word_shifts[i][3]) return (int)(3 * i + 2);
        if ((unsigned int)(s >> n) != word_shifts[i][4]) return (int)(3 * i + 3);
    }
    return 0;
}

/* Read at run time, so that nothing is folded. */
unsigned int given = 0x8765U;
signed char small = -128;

static int check_bytes(void)
{
    signed char c = small;
    int n = 8, seven = 7;
    /* The byte is promoted to int before it is shifted. */
    if ((c >> 1) != -64) return 210;
    if (((unsigned int)c << n) != 0x8000U) return 211;
    if (((unsigned char)c << seven) != 0x4000) return 212;
    if ((c >> seven) != -1) return 213;
    return 0;
}

int main(void)
{
    int status = check_variable();
    if (status) return status;
    return check_bytes();
}
