/* Sets the same result in both arms of a branch and rereads a global just stored; h must still be
   4 after del(0). */
int g, h;
int hoist(int a) { int r; if (a > 3) { g = a; r = 1; } else { h = a; r = 1; } return r; }
int del(int a) { g = a; if (a) h = a; return g; }
int main(void) {
  if (hoist(5) != 1 || g != 5) return 1;
  if (hoist(2) != 1 || h != 2) return 2;
  if (del(4) != 4 || h != 4) return 3;
  if (del(0) != 0 || h != 4) return 4;
  return 0;
}
