/* Initializers at file level, on a static local and an automatic one. */
int x = 1;
int y;
int *py = &y;
void f(void)
{
  static int c = 0;
  int d = 0;
  x = d + c;
}
