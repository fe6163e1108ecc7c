/* Constant parts of an index can move into the address as a scaled offset. */
int a[10];
int g(int i) { return a[i + 1]; }
int h(int *p, int i) { return p[i - 30000]; }
