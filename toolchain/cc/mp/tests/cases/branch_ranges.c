/* Loops with known start, bound and step, whose inner tests can be judged from the values the
   counter takes. */
int hits(void) {
  int i, s = 0;
  for (i = 0; i < 10; i++) { if (i > 20) s += 1; if (i >= 0) s += 2; if (i == 9) s += 3; }
  return s;
}
int not_equal(void) {
  int i, s = 0;
  for (i = 0; i != 10; i++) if (i > 21) s += 1;
  return s;
}
int wraps(void) {
  unsigned u;
  int s = 0;
  /* In 16 bits u goes 65530, 65533, 0, 3, 6, 9, so u < 11 does hold although the walk starts far
     above it. */
  for (u = 65530; u < 65535; u += 3) if (u < 11) s++;
  return s;
}
int down(void) {
  int i, s = 0;
  for (i = 10; i > 0; i--) if (i > 12) s += 1;
  return s;
}
