/* Every single-precision compare operator against the constant zero
   (FTEST), as a branch and as a value, and a float as a condition on its
   own: +0 and -0 are zero, the smallest subnormals are not. A NaN is
   unequal to zero, neither less nor less-or-equal. Exit 0, or a number
   naming the operand, the form and the operator that failed. */

typedef union {
  unsigned long u;
  float f;
} bits;

static float value(unsigned long u) {
  bits b;
  b.u = u;
  return b.f;
}

/* Branch forms and value forms against the constant zero. */
static int lt_0b(float a) { if (a < 0.0f) return 1; return 0; }
static int le_0b(float a) { if (a <= 0.0f) return 1; return 0; }
static int eq_0b(float a) { if (a == 0.0f) return 1; return 0; }
static int ge_0b(float a) { if (a >= 0.0f) return 1; return 0; }
static int gt_0b(float a) { if (a > 0.0f) return 1; return 0; }
static int ne_0b(float a) { if (a != 0.0f) return 1; return 0; }
static int lt_0v(float a) { int r = a < 0.0f; return r; }
static int le_0v(float a) { int r = a <= 0.0f; return r; }
static int eq_0v(float a) { int r = a == 0.0f; return r; }
static int ge_0v(float a) { int r = a >= 0.0f; return r; }
static int gt_0v(float a) { int r = a > 0.0f; return r; }
static int ne_0v(float a) { int r = a != 0.0f; return r; }
/* A float as a condition on its own, and negated. */
static int truth(float a) { if (a) return 1; return 0; }
static int falsity(float a) { return !a; }

struct operand {
  unsigned long a;
  int order; /* -1 below zero, 0 zero, 1 above, 2 unordered */
};

/* The operators' answers for an order: lt le eq ge gt ne. Unordered only
   for the four the flags can tell. */
static int expected(int order, int op) {
  switch (op) {
    case 0: return order == -1;
    case 1: return order == -1 || order == 0;
    case 2: return order == 0;
    case 3: return order == 0 || order == 1;
    case 4: return order == 1;
    default: return order != 0;
  }
}

static int apply_zero(int form, int op, float a) {
  if (form == 0) {
    switch (op) {
      case 0: return lt_0b(a);
      case 1: return le_0b(a);
      case 2: return eq_0b(a);
      case 3: return ge_0b(a);
      case 4: return gt_0b(a);
      default: return ne_0b(a);
    }
  }
  switch (op) {
    case 0: return lt_0v(a);
    case 1: return le_0v(a);
    case 2: return eq_0v(a);
    case 3: return ge_0v(a);
    case 4: return gt_0v(a);
    default: return ne_0v(a);
  }
}

/* Operands compared with zero and their order to it. */
static const struct operand zeros[] = {
    {0x00000000UL, 0},  {0x80000000UL, 0},  {0x3F800000UL, 1}, {0xBF800000UL, -1}, {0x00000001UL, 1},
    {0x80000001UL, -1}, {0x7F800000UL, 1},  {0xFF800000UL, -1}, {0x7FC00000UL, 2},
};

#define ZEROS (sizeof zeros / sizeof zeros[0])

int main(void) {
  unsigned int i;
  int form, op;
  for (i = 0; i < ZEROS; ++i) {
    const float a = value(zeros[i].a);
    for (form = 0; form < 2; ++form)
      for (op = 0; op < 6; ++op) {
        if (zeros[i].order == 2 && (op == 3 || op == 4)) continue;
        if (apply_zero(form, op, a) != expected(zeros[i].order, op)) return 1 + (int)i * 12 + form * 6 + op;
      }
    if (truth(a) != (zeros[i].order != 0)) return 120 + (int)i;
    if (falsity(a) != (zeros[i].order == 0)) return 140 + (int)i;
  }
  return 0;
}
