/* Calls of double functions nested in the arguments of other calls (each
 * with its own result area), many mixed arguments, doubles in an array of
 * structures reached through pointers.  Exit 0 on success; each failed
 * check has its own status. */
static double add3(double a, double b, double c) { return a + b + c; }
static double twice(double x) { return x + x; }
static double neg(double x) { return -x; }
struct s { int k; double v[3]; };
static struct s table[4];
static double many(double a, int b, double c, long d, double e, float f, double g)
{
  return a + b + c + d + e + f + g;
}
static double pick(struct s *p, int i) { return p->v[i]; }
int main(void)
{
  int i;
  double *q;
  if (add3(twice(1.0), twice(2.0), neg(3.0)) != 3.0) return 1;
  if (twice(add3(neg(1.0), 2.0, twice(0.25))) != 3.0) return 2;
  for (i = 0; i < 4; i++) { table[i].k = i; table[i].v[0] = i; table[i].v[1] = i * 0.5; table[i].v[2] = -i; }
  if (pick(&table[3], 1) != 1.5 || pick(table + 2, 2) != -2.0) return 3;
  q = &table[1].v[0];
  q += 2;
  if (*q != -1.0 || q[-1] != 0.5) return 4;
  if (many(1.0, 2, 3.0, 4L, 5.0, 6.0f, 7.0) != 28.0) return 5;
  if (many(twice(0.5), 2, neg(-3.0), 4L, add3(1.0, 2.0, 2.0), 6.0f, 7.0) != 28.0) return 6;
  return 0;
}
