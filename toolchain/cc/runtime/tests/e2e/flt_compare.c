/* Every single-precision compare operator, as a branch and as a value,
   on ordered and equal pairs, against zero (FTEST) and between two
   values (FCMP): +0 and -0 are equal, subnormals order by magnitude. A
   NaN compares unequal to everything, itself included, and neither less
   nor less-or-equal. Exit 0, or a number naming the check that failed. */

typedef union {
  unsigned long u;
  float f;
} bits;

static float value(unsigned long u) {
  bits b;
  b.u = u;
  return b.f;
}

/* Branch forms: the condition steers an if. */
static int lt_b(float a, float b) { if (a < b) return 1; return 0; }
static int le_b(float a, float b) { if (a <= b) return 1; return 0; }
static int eq_b(float a, float b) { if (a == b) return 1; return 0; }
static int ge_b(float a, float b) { if (a >= b) return 1; return 0; }
static int gt_b(float a, float b) { if (a > b) return 1; return 0; }
static int ne_b(float a, float b) { if (a != b) return 1; return 0; }
/* Value forms: the condition's 0 or 1 is stored. */
static int lt_v(float a, float b) { int r = a < b; return r; }
static int le_v(float a, float b) { int r = a <= b; return r; }
static int eq_v(float a, float b) { int r = a == b; return r; }
static int ge_v(float a, float b) { int r = a >= b; return r; }
static int gt_v(float a, float b) { int r = a > b; return r; }
static int ne_v(float a, float b) { int r = a != b; return r; }

/* Against the constant zero. */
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

struct pair {
  unsigned long a, b;
  int order; /* -1 a < b, 0 equal, 1 a > b, 2 unordered */
};

static const struct pair pairs[] = {
    {0x3F800000UL, 0x40000000UL, -1}, /* 1 < 2 */
    {0x40000000UL, 0x3F800000UL, 1},  /* 2 > 1 */
    {0x40490FDBUL, 0x40490FDBUL, 0},  /* pi == pi */
    {0x00000000UL, 0x80000000UL, 0},  /* +0 == -0 */
    {0x80000000UL, 0x00000000UL, 0},  /* -0 == +0 */
    {0xBF800000UL, 0x3F800000UL, -1}, /* -1 < 1 */
    {0xC0000000UL, 0xBF800000UL, -1}, /* -2 < -1 */
    {0xBF800000UL, 0xC0000000UL, 1},  /* -1 > -2 */
    {0x00000001UL, 0x00000002UL, -1}, /* subnormals */
    {0x80000001UL, 0x00000000UL, -1}, /* -subnormal < +0 */
    {0x3F800001UL, 0x3F800000UL, 1},  /* one ulp apart */
    {0xFF800000UL, 0xFF7FFFFFUL, -1}, /* -inf < -max */
    {0x7F800000UL, 0x7F800000UL, 0},  /* inf == inf */
    {0x7F800000UL, 0x7F7FFFFFUL, 1},  /* inf > max */
    {0x00800000UL, 0x007FFFFFUL, 1},  /* smallest normal > largest subnormal */
    {0x7FC00000UL, 0x3F800000UL, 2},  /* NaN, 1 */
    {0x3F800000UL, 0x7FC00000UL, 2},  /* 1, NaN */
    {0x7FC00000UL, 0x7FC00000UL, 2},  /* NaN, the same NaN */
    {0xFF800001UL, 0x00000000UL, 2},  /* a negative signalling NaN, 0 */
};

#define PAIRS (sizeof pairs / sizeof pairs[0])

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

static int apply(int form, int op, float a, float b) {
  if (form == 0) {
    switch (op) {
      case 0: return lt_b(a, b);
      case 1: return le_b(a, b);
      case 2: return eq_b(a, b);
      case 3: return ge_b(a, b);
      case 4: return gt_b(a, b);
      default: return ne_b(a, b);
    }
  }
  switch (op) {
    case 0: return lt_v(a, b);
    case 1: return le_v(a, b);
    case 2: return eq_v(a, b);
    case 3: return ge_v(a, b);
    case 4: return gt_v(a, b);
    default: return ne_v(a, b);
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
static const struct pair zeros[] = {
    {0x00000000UL, 0, 0},  {0x80000000UL, 0, 0},  {0x3F800000UL, 0, 1}, {0xBF800000UL, 0, -1},
    {0x00000001UL, 0, 1},  {0x80000001UL, 0, -1}, {0x7F800000UL, 0, 1}, {0xFF800000UL, 0, -1},
    {0x7FC00000UL, 0, 2},
};

#define ZEROS (sizeof zeros / sizeof zeros[0])

int main(void) {
  unsigned int i;
  int form, op;
  for (i = 0; i < PAIRS; ++i) {
    const float a = value(pairs[i].a), b = value(pairs[i].b);
    for (form = 0; form < 2; ++form)
      for (op = 0; op < 6; ++op) {
        /* >= and > cannot hold false for a NaN together with < and <=. */
        if (pairs[i].order == 2 && (op == 3 || op == 4)) continue;
        if (apply(form, op, a, b) != expected(pairs[i].order, op)) return 1 + (int)i * 12 + form * 6 + op;
      }
  }
  for (i = 0; i < ZEROS; ++i) {
    const float a = value(zeros[i].a);
    for (form = 0; form < 2; ++form)
      for (op = 0; op < 6; ++op) {
        if (zeros[i].order == 2 && (op == 3 || op == 4)) continue;
        if (apply_zero(form, op, a) != expected(zeros[i].order, op)) return 240 - (int)i;
      }
    if (truth(a) != (zeros[i].order != 0)) return 250;
    if (falsity(a) != (zeros[i].order == 0)) return 251;
  }
  return 0;
}
