/* Floats through C functions: arguments among ints, results, a call
   through a pointer, arrays summed through a pointer, a structure holding
   floats returned and passed by value, recursion. Exit 0, or the number
   of the check that failed. */
typedef union {
  unsigned long u;
  float f;
} bits;

struct s {
  char c;
  float f;
  int i;
  float g[3];
};

static float add3(float a, int b, float c) { return a + (float)b + c; }

static float (*fp)(float, int, float) = add3;

static float sum(const float *p, int n) {
  float t = 0.0f;
  int i;
  for (i = 0; i < n; ++i) t += p[i];
  return t;
}

static struct s make(float x) {
  struct s r;
  r.c = 'x';
  r.f = x;
  r.i = 7;
  r.g[0] = x;
  r.g[1] = -x;
  r.g[2] = x * 2.0f;
  return r;
}

static float pick(struct s v, int k) { return v.g[k]; }

/* Recursion with a float result; from 14! on the products round. */
static float fact(int n) { return n <= 1 ? 1.0f : (float)n * fact(n - 1); }

float garr[4] = {1.5f, 2.5f, -3.0f, 0.25f};

int main(void) {
  struct s v;
  float loc[3];
  bits b;
  if (add3(1.0f, 2, 3.5f) != 6.5f) return 1;
  if (fp(1.0f, -2, 0.5f) != -0.5f) return 2;
  if (sum(garr, 4) != 1.25f) return 3;
  loc[0] = 1.0f;
  loc[1] = 2.0f;
  loc[2] = 4.0f;
  if (sum(loc, 3) != 7.0f) return 4;
  v = make(1.5f);
  if (v.c != 'x' || v.f != 1.5f || v.i != 7 || v.g[2] != 3.0f) return 5;
  if (pick(v, 1) != -1.5f) return 6;
  b.f = fact(10);
  if (b.u != 0x4A5D7C00UL) return 7; /* 3628800 */
  b.f = fact(16);
  if (b.u != 0x55983BBBUL) return 8; /* 20922788478976, 16! rounded at each step */
  return 0;
}
