/* The second module's own step. */
static int step(int x) { return x * 2; }
int other(void) { return step(2); }
