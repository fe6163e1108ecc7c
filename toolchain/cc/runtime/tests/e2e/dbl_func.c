/* Doubles through C functions: arguments among other types, results
 * returned and used at once or kept, recursion, calls through a pointer,
 * static and initialised data, arrays, and structures holding doubles
 * passed and returned by value.  Exit 0 on success; each failed check has
 * its own status. */

union dbl {
  unsigned long w[2]; /* w[0] the low half: the target is little-endian */
  double d;
};

struct point {
  double x;
  int tag;
  double y;
};

double g_init = 2.5;
double g_table[3] = {0.5, -1.25, 1e10};
static double g_zero;

static double add3(double a, double b, double c)
{
  return a + b + c;
}

/* Doubles among words and longs: every argument must land in its place. */
static double mix(int k, double x, long m, double y, char c)
{
  return k * x + m * y + c;
}

static double power(double x, int n)
{
  if (n == 0) return 1.0;
  return x * power(x, n - 1);
}

static double twice(double x)
{
  return add3(x, x, 0.0);
}

static double negate(double x)
{
  return -x;
}

static double sum(const double *p, int n)
{
  double s = 0.0;
  while (n-- > 0) s += *p++;
  return s;
}

static void scale(double *p, int n, double f)
{
  int i;
  for (i = 0; i < n; i++) p[i] *= f;
}

static struct point mid(struct point a, struct point b)
{
  struct point r;
  r.x = (a.x + b.x) / 2.0;
  r.y = (a.y + b.y) / 2.0;
  r.tag = a.tag + b.tag;
  return r;
}

/* A result kept across another call, and a double kept in a static. */
static double counter(double step)
{
  static double total;
  total += step;
  return total;
}

static int bits_are(double x, unsigned long lo, unsigned long hi)
{
  union dbl u;
  u.d = x;
  return u.w[0] == lo && u.w[1] == hi;
}

int main(void)
{
  double a[5], r, s;
  double (*f)(double);
  struct point p, q, m;
  int i;

  if (add3(1.0, 2.0, 4.0) != 7.0) return 1;
  if (mix(3, 0.5, 100000L, 0.25, 7) != 25008.5) return 2;
  if (power(2.0, 10) != 1024.0) return 3;
  if (power(0.5, 3) != 0.125) return 4;
  if (twice(twice(1.5)) != 6.0) return 5;
  r = twice(3.0) + twice(4.0);
  if (r != 14.0) return 6;
  r = negate(2.0) * negate(-3.0);
  if (r != -6.0) return 7;
  f = negate;
  if (f(f(9.0)) != 9.0) return 8;
  f = twice;
  if (f(0.75) != 1.5) return 9;
  if (!bits_are(negate(g_zero), 0, 0x80000000UL)) return 10;

  if (!bits_are(g_init, 0, 0x40040000UL)) return 11;
  if (!bits_are(g_table[2], 0x20000000UL, 0x4202A05FUL)) return 12;
  if (sum(g_table, 3) != 1e10 - 0.75) return 13;
  if (g_zero != 0.0) return 14;

  for (i = 0; i < 5; i++) a[i] = i;
  scale(a, 5, 0.5);
  if (a[0] != 0.0 || a[3] != 1.5 || a[4] != 2.0) return 15;
  if (sum(a, 5) != 5.0) return 16;
  a[1] = a[4] * a[3];
  if (a[1] != 3.0) return 17;

  p.x = 1.0;
  p.y = -2.0;
  p.tag = 3;
  q.x = 3.0;
  q.y = 6.0;
  q.tag = 4;
  m = mid(p, q);
  if (m.x != 2.0 || m.y != 2.0 || m.tag != 7) return 18;
  m = p;
  if (m.x != 1.0 || m.y != -2.0) return 19;
  if (mid(m, q).y != 2.0) return 20;

  counter(1.5);
  s = counter(2.25);
  r = counter(0.25) + s;
  if (s != 3.75 || r != 7.75) return 21;
  return 0;
}
