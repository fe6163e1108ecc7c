/* Inline assembly names one variable in brackets, another in braces. */
int x, y;
void f(void)
{
  __asm("mov [x], {y}");
}
