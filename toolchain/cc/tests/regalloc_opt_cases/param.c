/* Reads one parameter three times in an expression: -3 gives 9 - 3 = 6. */
int f(int n) { return n * n + n; }
int main(void) { if (f(7) != 56) return 1; if (f(-3) != 6) return 2; return 0; }
