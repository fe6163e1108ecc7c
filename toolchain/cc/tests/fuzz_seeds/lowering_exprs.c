/* Expressions over integer, floating, pointer, struct, union and bit-field operands, with
   conversions between them, calls, compound assignments and nested conditions. */
struct s { int a; long b; unsigned bf : 3; unsigned c : 6; signed d : 4; char t[5]; struct s *next; } s1, s2, sa[3], *ps = &s1;
union u { int i; float f; char c[4]; } u1;
int a[4], b[4], i, *pi = a, (*fp)(int, long); char c; unsigned char uc; short sh; unsigned un; long l; unsigned long ul;
float f; double d; long double ld;
int e1(int x, long y) { return x + (int)y; }
struct s e2(struct s v) { v.a++; return v; }
void e3(void) {
  a[i] = b[i]; c = i; i = c; uc = sh; l = i * l; ul = un << 3; un = ul >> 2; f = d; d = f * l; i = f; l = d; f = i;
  /* The bit-fields hold these values: bf has 3 bits for 5, c has 6 for 5 + 1 = 6, and signed d has
     4 for -3. */
  s1 = s2; sa[i] = *ps; s1 = e2(s2); ps->next = &sa[2]; ps->next->next->a = 3; s1.bf = 5; s1.c = s1.bf + 1; s1.d = -3;
  i = s1.bf == 3; if (s1.bf == 3) i++; if (s1.c) i--; i = (s1.d > 0) ? s1.bf : s1.c;
  i += a[i++] + --a[--i] + (*pi)++ + *pi-- + *++pi + pi[-1] + *(a + 2) + 3[a]; pi = &a[i] - 1; i = pi - a;
  i = e1(i, l) + (*fp)(1, 2L) + fp(3, 4L) + e1(e1(1, 2), e1(3, 4));
  l <<= 2; l >>= i; l %= 3; ul /= 7; un ^= 0xffu; c |= 1; c &= ~1; sh -= 4; f *= 2.5f; d /= 3.0; ld += d;
  i = (i, l, c); i = !i + ~i + -i + +i; i = sizeof(struct s) + sizeof s1 + sizeof(int[3]);
  u1.f = 1.5f; i = u1.c[1]; i = (char *)&s1.b - (char *)&s1; pi = (int *)(void *)&l; ul = (unsigned long)pi;
  /* && binds tighter than ||, so this is four alternatives, the first two pairs of comparisons. */
  i = a[0] < a[1] && a[1] <= a[2] || a[2] > a[3] && a[3] >= a[0] || a[0] == a[1] || a[0] != a[2];
  i = i ? l ? f ? 1 : 2 : 3 : 4; s1 = i ? s2 : sa[1]; d = i > 0 ? f : l;
  /* Ten operators nest to the left; i = 9 runs through 10, 20, 17, 4, 4, 8, 4, 4, 12 and ends at
     5. */
  i = ((((((((((i + 1) * 2) - 3) / 4) % 5) << 1) >> 1) & 7) | 8) ^ 9);
}
