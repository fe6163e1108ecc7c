/* 16-bit multiply, divide and remainder, signed and unsigned, with
   negative operands (DIVW and MODW on chip series 2, in line elsewhere);
   exit status 3 * row + 1, + 2 or + 3 names the first wrong product,
   quotient or remainder of the signed table, 115 + 3 * row + 0, 1 or 2
   those of the unsigned one; 200 and up the byte operands. */
#include "int_word_cases.h"

#define ROWS(t) (sizeof t / sizeof t[0])

static int check_signed(void)
{
    unsigned i;
    for (i = 0; i < ROWS(word_cases); ++i) {
        int a = word_cases[i][0], b = word_cases[i][1];
        if (a * b != word_cases[i][2]) return (int)(3 * i + 1);
        if (a / b != word_cases[i][3]) return (int)(3 * i + 2);
        if (a % b != word_cases[i][4]) return (int)(3 * i + 3);
    }
    return 0;
}

static int check_unsigned(void)
{
    unsigned i;
    for (i = 0; i < ROWS(uword_cases); ++i) {
        unsigned int a = uword_cases[i][0], b = uword_cases[i][1];
        if (a * b != uword_cases[i][2]) return (int)(115 + 3 * i);
        if (a / b != uword_cases[i][3]) return (int)(116 + 3 * i);
        if (a % b != uword_cases[i][4]) return (int)(117 + 3 * i);
    }
    return 0;
}

/* Read at run time, so that nothing is folded. */
signed char small_negative = -100;
unsigned char small_unsigned = 200;
int given = -30001;

static int check_bytes_and_constants(void)
{
    signed char c = small_negative;
    unsigned char u = small_unsigned;
    signed char d = 7;
    int v = given;
    if (c / d != -14) return 200;
    if (c % d != -2) return 201;
    if (c * d != -700) return 202;
    if (u / d != 28) return 203;
    if (u % d != 4) return 204;
    if (c / u != 0 || c % u != -100) return 205;
    if (v / 10 != -3000 || v % 10 != -1) return 206;
    if (v / -7 != 4285 || v % -7 != -6) return 207;
    if (v * 3 != -24467) return 208;
    if ((unsigned)v / 10U != 3553U || (unsigned)v % 10U != 5U) return 209;
    return 0;
}

int main(void)
{
    int status = check_signed();
    if (status) return status;
    status = check_unsigned();
    if (status) return status;
    return check_bytes_and_constants();
}
