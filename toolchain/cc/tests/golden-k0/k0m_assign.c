int x, y;
signed char sc;
void add(void) { x = x + y; }
void and(void) { x = y & x; }
void neg(void) { x = -x; }
void inv(void) { x = ~x; }
void addc(void) { sc = sc + 20; }
int sum(int a, int b) { int t = a + b; return t * 3; }
