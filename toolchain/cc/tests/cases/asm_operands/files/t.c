/* Mixes operand spellings in asm strings: spaces, address-of, parameters, a static local. */
int x, y;
int buf[4];
char *p;
float r;
void g(int arg)
{
    static long count;
    asm("MOV A,{x}");
    asm("MOV [y],A");
    asm("NOP ; {x}");
    asm("{ 1x }");
    asm("LEA {& buf}");
    asm("LEA { buf }");
    asm("MOV A,{ arg }\n\tMOV [count],A ; {r} [p]");
    asm("ST {&p}");
    /* C reduces the doubled backslash to one before the asm text is read. */
    asm("MOV A,\\{x} \x81{x} [ 1 ] {} [\t]");
    asm("MOV A,{r}");
#pragma asm
    MOV [y],A ; {x}
#pragma endasm
}
