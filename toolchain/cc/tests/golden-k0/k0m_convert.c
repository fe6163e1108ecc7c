int i;
unsigned u;
char c;
unsigned char uc;
long l;
unsigned long ul;
void narrow(void) { c = i; }
void widen(void) { l = c; }
void uwiden(void) { ul = uc; }
void mask(void) { u = i & 255; }
long mul(long a, long b) { return a * b; }
int div(int a, int b) { return a / b + a % b; }
int call(int a) { narrow(); return a + i; }
