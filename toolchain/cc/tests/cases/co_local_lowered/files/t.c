/* ARGS(default): -zfe=Finputi -zbe=be1=1 t.c t.asm */
/* EXIT(default): 0 */
/* ARGS(speed): -zfe=Finputi -zbe=speed -zbe=be1=1 t.c t.asm */
/* EXIT(speed): 0 */
/* The local pass seen in the lowered trees: x * 8 a shift by 3, a
   volatile's x * 0 a multiply, x / 4 a division (the shift sequence under
   the speed setting), an unsigned x % 8 an and with 7, a jump to the next
   block gone, an int to unsigned conversion kept. */
volatile int v;
int g;
unsigned f(int x, unsigned u)
{
  if (x) goto next;
next:
  g = x * 8 + v * 0 + x / 4;
  return u % 8 + (unsigned)x;
}
