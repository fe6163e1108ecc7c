/* Evaluates a nested long polynomial: x = 2 goes through 6 and 14 to 30. */
long f(long a, int b) {
  long x = a + b;
  if (b) x = ((x * x + x) * x + x) * x + x;
  return x;
}
int main(void) { if (f(1L, 1) != 30L) return 1; if (f(5L, 0) != 5L) return 2; return 0; }
