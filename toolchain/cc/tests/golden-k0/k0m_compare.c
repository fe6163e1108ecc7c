int x, r;
unsigned char uc;
signed char sc;
long l;
void z(void) { if (x) r = 1; }
void neg(void) { if (x < 0) r = 2; }
void byte(void) { if (uc < 200) r = 3; }
void sbyte(void) { if (sc > -1) r = 4; }
void lz(void) { if (l == 0) r = 5; }
void lt(int a, int b) { if (a < b) r = 6; }
