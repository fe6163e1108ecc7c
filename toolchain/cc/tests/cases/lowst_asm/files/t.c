/* Assembly strings name C objects in braces, by value and by address. */
int x;
int buf[4];
void f(void)
{
  asm("MOV A,{x}");
  asm("LEA {& buf}");
  asm("NOP ; {x}");
}
