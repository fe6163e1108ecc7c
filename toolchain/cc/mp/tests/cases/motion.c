/* Loops that recompute p + q or update one array element, and a run of stores to globals. */
long a[8];
int g1, g2;

int dead_before(int n, int p, int q) { int i = 0, s = 0, x; do { x = p + q; s += x; } while (++i < n); return s; }
/* The first pass adds the 7, so p + q must not reach x before that read. */
int live_on_entry(int n, int p, int q) { int i, x = 7, s = 0; for (i = 0; i < n; i++) { s += x; x = p + q; } return s + x; }
void element(int n, long x) { int i = 0; do { a[3] += x; } while (++i < n); }
void stores(void) { g1 = 1; g1 = 2; g2 = g1; g1 = 3; }
