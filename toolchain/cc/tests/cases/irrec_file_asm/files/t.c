/* File-scope assembly sits between a C object and its reader. */
int x;
asm("NOP");
asm("MOV A,{x}");
int f(void) { return x; }
#pragma asm
  RT
#pragma endasm
asm("RB");
