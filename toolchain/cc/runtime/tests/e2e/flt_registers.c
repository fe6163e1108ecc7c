/* The protocol of each float routine as its caller sees it from
   assembly: the operands in A and RL2, the result in A (AL for the
   16-bit ones, which must not read AH), the flags of FCMP and FTEST bit
   by bit (C bit 0, V 1, Z 2, N 3 of CCR), and RW0-RW7 (RW3 the frame
   register) and the stack pointer as they were. Exit 10 * probe + 1 for a
   wrong result, + 2 for a changed register, + 3 for a moved stack, + 4
   for wrong flags. */
unsigned int marks[8];
unsigned int sp_before, sp_after, fp_before, ccr;
unsigned long fa, fb, fr;

/* Marks in every register but RW3 (the frame) and, for the routines of
   one operand, in RW4 and RW5 too; AH holds a mark for the 16-bit
   operands. */
#define SAVE "\tPUSHW\t(RW0-RW2, RW4-RW7)\n"
#define MARK \
    "\tMOVW\tRW0, #H'1010\n\tMOVW\tRW1, #H'2121\n\tMOVW\tRW2, #H'3232\n" \
    "\tMOVW\tRW6, #H'6666\n\tMOVW\tRW7, #H'7777\n\tMOVW\tA, RW3\n\tMOVW\t_fp_before, A\n" \
    "\tMOVW\tA, SP\n\tMOVW\t_sp_before, A\n"
#define MARK45 "\tMOVW\tRW4, #H'4444\n\tMOVW\tRW5, #H'5555\n"
#define FLAGS "\tPUSHW\tPS\n\tPOPW\tA\n\tMOVW\t_ccr, A\n"
#define READ \
    "\tMOVW\tA, SP\n\tMOVW\t_sp_after, A\n" \
    "\tMOVW\tA, RW0\n\tMOVW\t_marks, A\n\tMOVW\tA, RW1\n\tMOVW\t_marks+2, A\n" \
    "\tMOVW\tA, RW2\n\tMOVW\t_marks+4, A\n\tMOVW\tA, RW3\n\tMOVW\t_marks+6, A\n" \
    "\tMOVW\tA, RW4\n\tMOVW\t_marks+8, A\n\tMOVW\tA, RW5\n\tMOVW\t_marks+10, A\n" \
    "\tMOVW\tA, RW6\n\tMOVW\t_marks+12, A\n\tMOVW\tA, RW7\n\tMOVW\t_marks+14, A\n" \
    "\tPOPW\t(RW0-RW2, RW4-RW7)\n"
#define BINARY(name) \
    __asm("\t.GLOBAL\t" name "\n" SAVE MARK "\tMOVL\tA, _fb\n\tMOVL\tRL2, A\n\tMOVL\tA, _fa\n" \
          "\tCALLP\t" name "\n\tMOVL\t_fr, A\n" READ)
#define COMPARE(name) \
    __asm("\t.GLOBAL\t" name "\n" SAVE MARK "\tMOVL\tA, _fb\n\tMOVL\tRL2, A\n\tMOVL\tA, _fa\n" \
          "\tCALLP\t" name "\n" FLAGS READ)
#define TEST(name) \
    __asm("\t.GLOBAL\t" name "\n" SAVE MARK MARK45 "\tMOVL\tA, _fa\n\tCALLP\t" name "\n" FLAGS READ)
#define UNARY(name) \
    __asm("\t.GLOBAL\t" name "\n" SAVE MARK MARK45 "\tMOVL\tA, _fa\n\tCALLP\t" name "\n\tMOVL\t_fr, A\n" READ)
/* A 16-bit operand: AL, with a mark left in AH. */
#define WORD(name) \
    __asm("\t.GLOBAL\t" name "\n" SAVE MARK MARK45 "\tMOVW\tA, #H'A5A5\n\tMOVW\tA, _fa\n" \
          "\tCALLP\t" name "\n\tMOVL\t_fr, A\n" READ)

static void fadd(void) { BINARY("FADD"); }
static void fmul(void) { BINARY("FMUL"); }
static void fdiv(void) { BINARY("FDIV"); }
static void fcmp(void) { COMPARE("FCMP"); }
static void ftest(void) { TEST("FTEST"); }
static void itof(void) { WORD("ITOF"); }
static void uitof(void) { WORD("UITOF"); }
static void ltof(void) { UNARY("LTOF"); }
static void ultof(void) { UNARY("ULTOF"); }
static void ftoi(void) { UNARY("FTOI"); }
static void ftoui(void) { UNARY("FTOUI"); }
static void ftol(void) { UNARY("FTOL"); }
static void ftoul(void) { UNARY("FTOUL"); }

enum kind { RESULT, RESULT16, FLAGS_ONLY };

struct probe {
  void (*call)(void);
  unsigned long a, b;
  unsigned long expected; /* the result, or N Z V C as CCR's low nibble */
  enum kind kind;
  int second; /* RW4 and RW5 hold the second operand */
};

static const struct probe probes[] = {
    {fadd, 0x3FC00000UL, 0x40100000UL, 0x40700000UL, RESULT, 1},     /* 1.5 + 2.25 */
    {fadd, 0x3F800000UL, 0xBF800000UL, 0x00000000UL, RESULT, 1},     /* 1 - 1 */
    {fmul, 0x3FC00000UL, 0xC0000000UL, 0xC0400000UL, RESULT, 1},     /* 1.5 * -2 */
    {fdiv, 0x3F800000UL, 0x40800000UL, 0x3E800000UL, RESULT, 1},     /* 1 / 4 */
    {fcmp, 0x3F800000UL, 0x40000000UL, 0x8, FLAGS_ONLY, 1},          /* 1 < 2: N */
    {fcmp, 0x40000000UL, 0x40000000UL, 0x4, FLAGS_ONLY, 1},          /* 2 == 2: Z */
    {fcmp, 0x00000000UL, 0x80000000UL, 0x4, FLAGS_ONLY, 1},          /* +0 == -0: Z */
    {fcmp, 0x40400000UL, 0x40000000UL, 0x0, FLAGS_ONLY, 1},          /* 3 > 2 */
    {fcmp, 0xBF800000UL, 0x7FC00000UL, 0x0, FLAGS_ONLY, 1},          /* unordered */
    {ftest, 0xBF800000UL, 0, 0x8, FLAGS_ONLY, 0},                    /* -1 < 0: N */
    {ftest, 0x80000000UL, 0, 0x4, FLAGS_ONLY, 0},                    /* -0 == 0: Z */
    {ftest, 0x00000001UL, 0, 0x0, FLAGS_ONLY, 0},                    /* a subnormal > 0 */
    {ftest, 0xFFC00000UL, 0, 0x0, FLAGS_ONLY, 0},                    /* unordered */
    {itof, 0x0000FFFBUL, 0, 0xC0A00000UL, RESULT, 0},                /* -5 */
    {uitof, 0x00009C40UL, 0, 0x471C4000UL, RESULT, 0},               /* 40000 */
    {ltof, 0xFFFFFFF9UL, 0, 0xC0E00000UL, RESULT, 0},                /* -7 */
    {ultof, 0x80000000UL, 0, 0x4F000000UL, RESULT, 0},               /* 2^31 */
    {ftoi, 0xC0200000UL, 0, 0xFFFEUL, RESULT16, 0},                  /* -2.5 */
    {ftoui, 0x477FFF00UL, 0, 0xFFFFUL, RESULT16, 0},                 /* 65535 */
    {ftol, 0xC7C35040UL, 0, 0xFFFE7960UL, RESULT, 0},                /* -100000.5 */
    {ftoul, 0x4F32D05EUL, 0, 3000000000UL, RESULT, 0},               /* 3e9 */
};

#define PROBES (sizeof probes / sizeof probes[0])

static int kept(const struct probe* p) {
  if (marks[0] != 0x1010 || marks[1] != 0x2121 || marks[2] != 0x3232 || marks[3] != fp_before ||
      marks[6] != 0x6666 || marks[7] != 0x7777)
    return 0;
  if (p->second) return marks[4] == (unsigned int)p->b && marks[5] == (unsigned int)(p->b >> 16);
  return marks[4] == 0x4444 && marks[5] == 0x5555;
}

int main(void) {
  unsigned int i;
  for (i = 0; i < PROBES; ++i) {
    const struct probe* p = &probes[i];
    const int status = 10 * ((int)i + 1);
    fa = p->a;
    fb = p->b;
    fr = 0x5A5A5A5AUL;
    p->call();
    if (p->kind == RESULT && fr != p->expected) return status + 1;
    if (p->kind == RESULT16 && (fr & 0xFFFFUL) != p->expected) return status + 1;
    if (!kept(p)) return status + 2;
    if (sp_after != sp_before) return status + 3;
    if (p->kind == FLAGS_ONLY && (ccr & 0xF) != p->expected) return status + 4;
  }
  return 0;
}
