/* Case 2 falls into case 3; all paths then set x to 9. */
int x;
void sw(int v)
{
  switch (v) {
  case 1: x = 1; break;
  case 2: x = 2;
  case 3: x = 3; break;
  default: x = 0;
  }
  x = 9;
}
