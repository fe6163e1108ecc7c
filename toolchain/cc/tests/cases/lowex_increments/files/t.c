/* Prefix and postfix steps: from x of 5, y gets 5 and then 7. */
int y, g;
void f(register int x)
{
  y = x++;
  y = ++x;
  g--;
  y = g++;
}
