/* for and while test first; the do body runs at least once. */
int a, x;
void loops(int n)
{
  int i;
  for (i = 0; i < n; i++) x = x + i;
  while (x) { if (a) continue; x = x - 1; }
  do x = x + 2; while (x < n);
}
