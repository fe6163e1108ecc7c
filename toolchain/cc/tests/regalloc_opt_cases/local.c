/* Reassigns locals and a parameter inside a branch: f(1, 2) gives 39 + 3 + 1 + 2 = 45. */
int f(int a, int b) {
  int x = a + b;
  int y;
  if (b) {
    y = a;
    a = b;
    x = ((y * x + y) * x + y) * x + x + y + a;
  }
  return x;
}
int main(void) { if (f(1, 2) != 45) return 1; if (f(4, 0) != 4) return 2; return 0; }
