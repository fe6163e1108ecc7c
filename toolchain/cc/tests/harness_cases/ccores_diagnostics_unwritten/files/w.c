/* Two independent functions, one returning a constant and one its argument. */
int g(void) { return 1; }
int g2(int a) { int unused; return a; }
