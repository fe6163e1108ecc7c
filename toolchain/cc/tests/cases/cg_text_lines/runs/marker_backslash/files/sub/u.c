int x;
void f(void)
{
  x = 1; /* as the marker names it */
}
