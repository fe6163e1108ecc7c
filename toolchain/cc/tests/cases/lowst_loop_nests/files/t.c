/* Loops that differ in bound, step and body; for n of 3 the nest adds 9 to x. */
int a, x;
void g(void);
void nested(int n)
{
  int i, j;
  for (i = 0; i < n; i++)
    for (j = 0; j < n; j++)
      x = x + 1;
}
void patterns(int n)
{
  int i, j;
  for (; n > i; i++) x = 1;
  while (i < 10) i = i + 1;
  for (i = 0; i < 10; i += 2) x = 2;
  for (i = 0; i < 10; j++) x = 3;
}
void flags(int n)
{
  int i;
  while (x) {
    for (i = 0; i < n; i++) { if (a) continue; x = 1; }
    /* This break leaves the switch, not the loop. */
    for (i = 0; i < n; i++) switch (x) { case 1: x = 2; break; }
  }
  while (a) g();
}
