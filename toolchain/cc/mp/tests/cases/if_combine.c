/* Pairs of tests of x against 10 with a statement between them, which may change x or touch what
   the arms read and write. */
int y, z, w;
void merged(int x) { if (x < 10) z = 1; y = 1; if (x < 10) w = 2; }
void changed(int x) { if (x < 10) z = 1; x = 1; if (x < 10) w = 2; }
void merged_else(int x) { if (x < 10) z = 1; y = 1; if (x < 10) w = 2; else w = 3; }
void reads_between(int x) { if (x < 10) z = 1; w = y; if (x < 10) y = 2; }
void through_pointer(int x, int *p) { if (x < 10) z = 1; *p = 3; if (x < 10) w = 2; }
