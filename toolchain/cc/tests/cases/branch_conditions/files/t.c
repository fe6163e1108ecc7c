/* Conditions used both as branches and as stored 0 or 1 values, over ints and bit-fields. */
struct S { unsigned bf : 3; int sb : 4; } s;
int x;
void logical(int a, int b, int c) {
  if (a && b) x = 1;
  if (a || b) x = 2;
  if ((a && b) || c) x = 3;
  if (a < b && b <= c) x = 4;
  x = (a && b);
  x = (a > b);
}
void fields(void) {
  if (s.bf == 3) x = 1;
  x = (s.bf == 3);
  if (s.sb != -1) x = 2;
  if ((long)s.bf == 5) x = 3;
}
void decided(int i) {
  /* Never true for an int, so the store cannot run. */
  if (i != i) x = 1;
  while (1) { if (i) break; }
}
