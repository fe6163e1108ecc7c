extern int e;
extern int d;
int d = 2;
void f(void) { asm("nop"); e = 1; }
