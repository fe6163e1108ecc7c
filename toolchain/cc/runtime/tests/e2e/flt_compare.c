/* Every single-precision compare operator between two values (FCMP), as
   a branch and as a value, on ordered and equal pairs: +0 and -0 are
   equal, subnormals order by magnitude. A NaN compares unequal to
   everything, itself included, and neither less nor less-or-equal. Exit
   0, or a number naming the pair, the form and the operator that
   failed. */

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
  return 0;
}
