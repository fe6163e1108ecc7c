int x;
asm("NOP");
asm("MOV A,{x}");
int f(void) { return x; }
asm("RT");
