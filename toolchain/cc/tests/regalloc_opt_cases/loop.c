/* Sums 0 to n - 1, so ten passes give 45 and no pass gives 0. */
int f(int n){ int i, s = 0; for (i = 0; i < n; i++) s += i; return s; }
int main(void) { if (f(10) != 45) return 1; if (f(0) != 0) return 2; return 0; }
