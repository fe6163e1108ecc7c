/* chips: KQ51254 */
/* Shifts by constant counts, which the compiler writes in other forms
   than those by a variable: 32-bit values by 0, 1, 15, 16 and 31 (exit
   status 200 and up), 16-bit ones by 0, 1, 8 and 15 (220 and up). On
   chip series 0 the counts other than 1-3, 8 and 16 become shifts by an
   immediate count, which the fast simulator does not decode: the program
   runs on series 2 only. */

/* Read at run time, so that nothing is folded. */
unsigned long given32 = 0x87654321UL;
unsigned int given16 = 0x8765U;

#define CONSTANT(n, left, right, arithmetic, status) \
    if ((v << n) != left || (v >> n) != right || (unsigned long)(s >> n) != arithmetic) return status

static int check_long(void)
{
    unsigned long v = given32;
    long s = (long)given32;
    CONSTANT(0, 0x87654321UL, 0x87654321UL, 0x87654321UL, 200);
    CONSTANT(1, 0x0ECA8642UL, 0x43B2A190UL, 0xC3B2A190UL, 201);
    CONSTANT(15, 0xA1908000UL, 0x00010ECAUL, 0xFFFF0ECAUL, 202);
    CONSTANT(16, 0x43210000UL, 0x00008765UL, 0xFFFF8765UL, 203);
    CONSTANT(31, 0x80000000UL, 0x00000001UL, 0xFFFFFFFFUL, 204);
    return 0;
}

#define CONSTANT16(n, left, right, arithmetic, status) \
    if ((v << n) != left || (v >> n) != right || (unsigned int)(s >> n) != arithmetic) return status

static int check_word(void)
{
    unsigned int v = given16;
    int s = (int)given16;
    CONSTANT16(0, 0x8765U, 0x8765U, 0x8765U, 220);
    CONSTANT16(1, 0x0ECAU, 0x43B2U, 0xC3B2U, 221);
    CONSTANT16(8, 0x6500U, 0x0087U, 0xFF87U, 222);
    CONSTANT16(15, 0x8000U, 0x0001U, 0xFFFFU, 223);
    return 0;
}

int main(void)
{
    int status = check_long();
    if (status) return status;
    return check_word();
}
