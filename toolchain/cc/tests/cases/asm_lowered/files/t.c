int x, y;
int buf[4];
asm("GLOBAL {x}");
void g(void)
{
    static long count;
    asm("MOV A,{x}");
    asm("NOP ; {x}");
    asm("{ 1x }");
    asm("LEA {& buf}");
    asm("LD A,{count}\n\tST [y]");
#pragma asm
    MOV [y],A
#pragma endasm
}
