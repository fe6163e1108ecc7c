int x, y; long l; char *p; int buf[4]; float f; typedef int T; enum { E };
void a1(int arg) { static int s; register int r = arg;
  asm("MOV A,{x}"); asm("MOV [y],A"); asm("LEA {& buf}"); asm("LD A,{buf}\n ST [s]"); asm("NOP ; {x} [y]");
  asm("{ 1x } [ ] {} \\{x} \x81{x}"); asm("LD A,{ arg }\n\tST [ r ]"); asm("LD A,{f}"); asm("ST {&p}"); asm("{l}[l]");
  if (x) asm("NOP"); else __asm("MOV A,{y}"); while (y--) asm("DEC [x]"); }
asm("GLOBAL {x}"); asm("ST [T]"); asm("{E}"); asm("{&"); asm("{x"); asm("{x]"); asm("{zz}");
void a2(void) { asm("{x}{y}"); asm("[x][y]"); asm(L"w"); asm("ST [buf]");
#pragma asm
  MOV [y],A ; {x}
#pragma endasm
}
