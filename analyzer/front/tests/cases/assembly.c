/* Assembly inside and outside a function, among extern declarations and a definition. */
extern int e;
extern int d;
int d = 2;
asm("nop");
void f(void) { asm("nop"); e = 1; }
asm("nop");
