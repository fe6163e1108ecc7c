/* Branches whose outcome can be worked out ahead of the run: constants, a variable against itself,
   nested tests of one variable, an unsigned against zero, an address against null and a switch on
   a known value. */
int g, a;
unsigned u;

int constants(void) {
  int k = 3;
  if (k < 5) g = 1; else g = 2;
  if (5 < k) g = 4;
  return g;
}
int same(int x) {
  if (x == x) g = 1;
  return g;
}
int dominated(int x) {
  if (x < 10) { if (x < 20) g = 1; }
  if (x > 10) { if (x < 5) g = 2; }
  return g;
}
int zero(void) {
  if (u < 0) g = 1;
  if (0 <= u) g = 2;
  return g;
}
int address(void) {
  int *p = &a;
  if (p != 0) g = 1;
  return g;
}
int table(void) {
  int k = 7;
  /* k is 7 and the cases stop at 6, so default stores 6. */
  switch (k) { case 0: g = 1; break; case 1: g = 2; break; case 2: g = 3; break; case 3: g = 5; break;
               case 4: g = 9; break; case 5: g = 11; break; case 6: g = 12; break; default: g = 6; }
  return g;
}
