/* ARGS: -zfe=Finputi -O -K2 -zbe=513bitopt=all t.c t.asm */
/* EXIT: 0 */
/* With the bit operations on, a test of one bit of a directly
   addressable byte, word or static is one BBC or BBS of the byte the bit
   lies in (bit 9 of a word is bit 1 of its second byte), and a set or a
   clear of one bit one SETB or CLRB; a volatile byte and a mask of two
   bits keep the AND and the OR; the value of such a test is one MOVB of
   the bit, and a test of that value again a BBC or BBS. */
unsigned char flags;
unsigned int word;
static unsigned char st;
volatile unsigned char vol;
int bit2(void) { if (flags & 0x04) return 1; return 0; }
int bit0(void) { if ((flags & 0x01) == 0) return 1; return 0; }
int bit9(void) { if (word & 0x0200) return 1; return 0; }
int top(void) { if (st & 0x80) return 1; return 0; }
int vbit(void) { if (vol & 0x01) return 1; return 0; }
int two(void) { if (flags & 0x06) return 1; return 0; }
void set(void) { flags |= 0x10; word |= 0x8000; }
void clear(void) { flags &= ~0x04; word &= ~0x0200; st &= 0x7f; }
void both(void) { flags |= 0x06; vol |= 0x01; }
int load(void) { int r = (flags & 0x04) != 0; return r; }
int through(void) { if (((flags & 0x04) != 0) == 1) return 1; return 0; }
