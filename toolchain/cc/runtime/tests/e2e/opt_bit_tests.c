/* ccores: -zbe=513bitopt=all */
/* Tests, sets and clears of one bit of a byte, a word and a static, as
   the single-bit recognisers take them with the bit operations on; the
   exit status is the first check that fails. */
unsigned char flags = 0x24;
unsigned int word = 0x0200;
static unsigned char st = 0x80;
volatile unsigned char vol = 0x01;

int bit2(void) { if (flags & 0x04) return 1; return 0; }
int bit0(void) { if ((flags & 0x01) == 0) return 1; return 0; }
int bit9(void) { if (word & 0x0200) return 1; return 0; }
int bit8(void) { if ((word & 0x0100) != 0) return 1; return 0; }
int top(void) { if (st & 0x80) return 1; return 0; }
int vbit(void) { if (vol & 0x01) return 1; return 0; }
int ld2(void) { int r = (flags & 0x04) != 0; return r; }
int ld9(void) { return (word & 0x0200) == 0x0200; }
int ldor(void) { return (flags | ~0x10) != ~0x10; }
int cmp2(void) { int c = (flags & 0x04) != 0; if (c == 0) return 5; return 6; }
int cmpor(void) { int c = (flags | ~0x04) == ~0x04; if (c) return 7; return 8; }
void set_clear(void) { flags |= 0x10; flags &= ~0x04; word |= 0x8000; word &= ~0x0200; st &= 0x7f; }

int main(void)
{
    if (bit2() != 1) return 1;
    if (bit0() != 1) return 2;
    if (bit9() != 1) return 3;
    if (bit8() != 0) return 4;
    if (top() != 1) return 5;
    if (vbit() != 1) return 6;
    flags = 0;
    if (bit2() != 0 || bit0() != 1) return 7;
    flags = 1;
    if (bit0() != 0) return 8;
    flags = 0x24;
    word = 0x0200;
    if (ld2() != 1 || ld9() != 1 || ldor() != 0) return 11;
    if (cmp2() != 6 || cmpor() != 8) return 12;
    flags = 0x10;
    word = 0;
    if (ld2() != 0 || ld9() != 0 || ldor() != 1) return 13;
    if (cmp2() != 5 || cmpor() != 7) return 14;
    flags = 0x05;
    set_clear();
    if (flags != 0x11 || word != 0x8000 || st != 0) return 9;
    flags |= 0x100;
    if (flags != 0x11) return 10;
    return 0;
}
