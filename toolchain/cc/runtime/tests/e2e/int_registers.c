/* The registers the integer routines promise to keep: each routine is
   called from assembly with marks in RW0, RW1, RW2, RW6 and RW7, and
   afterwards those, the frame register RW3 and the stack pointer must be
   as they were and the result right. Exit status 10 * probe + 1 for a
   wrong result, + 2 for a changed register, + 3 for a moved stack. */
unsigned int marks[6];
unsigned int sp_before, sp_after, fp_before;
int wa, wb, wr;
long la, lb, lr;
char source[6] = "hello";
char target[6];

#define MARK \
    "\tPUSHW\t(RW0-RW2, RW6, RW7)\n" \
    "\tMOVW\tRW0, #H'1010\n\tMOVW\tRW1, #H'2121\n\tMOVW\tRW2, #H'3232\n" \
    "\tMOVW\tRW6, #H'6666\n\tMOVW\tRW7, #H'7777\n" \
    "\tMOVW\tA, RW3\n\tMOVW\t_fp_before, A\n\tMOVW\tA, SP\n\tMOVW\t_sp_before, A\n"
#define READ \
    "\tMOVW\tA, SP\n\tMOVW\t_sp_after, A\n" \
    "\tMOVW\tA, RW0\n\tMOVW\t_marks, A\n\tMOVW\tA, RW1\n\tMOVW\t_marks+2, A\n" \
    "\tMOVW\tA, RW2\n\tMOVW\t_marks+4, A\n\tMOVW\tA, RW3\n\tMOVW\t_marks+6, A\n" \
    "\tMOVW\tA, RW6\n\tMOVW\t_marks+8, A\n\tMOVW\tA, RW7\n\tMOVW\t_marks+10, A\n" \
    "\tPOPW\t(RW0-RW2, RW6, RW7)\n"
#define WORD_CALL(name) \
    __asm("\t.GLOBAL\t" name "\n" MARK "\tMOVW\tA, _wa\n\tMOVW\tA, _wb\n\tCALLP\t" name "\n\tMOVW\t_wr, A\n" READ)
#define LONG_CALL(name) \
    __asm("\t.GLOBAL\t" name "\n" MARK "\tMOVL\tA, _lb\n\tMOVL\tRL2, A\n\tMOVL\tA, _la\n\tCALLP\t" name \
          "\n\tMOVL\t_lr, A\n" READ)

static void mulw(void) { WORD_CALL("MULW"); }
static void divw(void) { WORD_CALL("DIVW"); }
static void modw(void) { WORD_CALL("MODW"); }
static void mull(void) { LONG_CALL("MULL"); }
static void divl(void) { LONG_CALL("DIVL"); }
static void modl(void) { LONG_CALL("MODL"); }
static void mulul(void) { LONG_CALL("MULUL"); }
static void divul(void) { LONG_CALL("DIVUL"); }
static void modul(void) { LONG_CALL("MODUL"); }

static void loadspb(void)
{
    __asm("\t.GLOBAL\tLOADSPB\n" MARK "\tCALLP\tLOADSPB\n\tMOVW\t_wr, A\n" READ);
}

/* Five bytes from source to target, the addresses pushed as 32 bits. */
static void memcpyff(void)
{
    __asm("\t.GLOBAL\tMEMCPYFF\n" MARK "\tMOVN\tA, #5\n\tPUSHW\tA\n"
          "\tMOVL\tA, #_source\n\tPUSHW\tAH\n\tPUSHW\tA\n\tMOVL\tA, #_target\n\tPUSHW\tAH\n\tPUSHW\tA\n"
          "\tCALLP\tMEMCPYFF\n\tADDSP\t#10\n\tMOVL\t_lr, A\n" READ);
}

struct probe {
    void (*call)(void);
    int wa, wb;
    long la, lb;
    long expected; /* in wr for the 16-bit routines, else in lr */
    int word;
};

/* The 32-bit divisions twice: a divisor below 65536 takes a path of its
   own. The operands make every sign branch run. */
static const struct probe probes[] = {
    {mulw, 300, -7, 0, 0, -2100, 1},
    {divw, -30000, 7, 0, 0, -4285, 1},
    {modw, -30000, 7, 0, 0, -5, 1},
    {mull, 0, 0, -100000L, -3L, 300000L, 0},
    {mull, 0, 0, 100000L, -70000L, 1589934592L, 0},
    {divl, 0, 0, -1000000L, 7L, -142857L, 0},
    {divl, 0, 0, -1000000000L, 70000L, -14285L, 0},
    {modl, 0, 0, -1000000000L, 70000L, -50000L, 0},
    {mulul, 0, 0, 0x12345L, 0x10001L, 0x23462345L, 0},
    {divul, 0, 0, 0xFFFFFFFFL, 0xFFFFL, 0x10001L, 0},
    {divul, 0, 0, 0xFFFFFFFFL, 0x10000L, 0xFFFFL, 0},
    {modul, 0, 0, 0xFFFFFFFFL, 0x10003L, 0x8L, 0},
};

static int check_marks(void)
{
    return marks[0] == 0x1010 && marks[1] == 0x2121 && marks[2] == 0x3232 && marks[3] == fp_before &&
           marks[4] == 0x6666 && marks[5] == 0x7777;
}

#define COUNT(t) (sizeof t / sizeof t[0])

int main(void)
{
    unsigned i;
    for (i = 0; i < COUNT(probes); ++i) {
        const struct probe* p = &probes[i];
        wa = p->wa;
        wb = p->wb;
        la = p->la;
        lb = p->lb;
        p->call();
        if (p->word ? wr != (int)p->expected : lr != p->expected) return (int)(10 * i + 1);
        if (!check_marks()) return (int)(10 * i + 2);
        if (sp_after != sp_before) return (int)(10 * i + 3);
    }
    /* The start-up code sets both stack banks to 0. */
    loadspb();
    if (wr != 0) return 201;
    if (!check_marks() || sp_after != sp_before) return 202;
    memcpyff();
    if (target[0] != 'h' || target[4] != 'o' || target[5] != 0) return 210;
    if ((unsigned)lr != (unsigned)target) return 211;
    if (!check_marks()) return 212;
    if (sp_after != sp_before) return 213;
    return 0;
}
