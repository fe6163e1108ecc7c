/* Small functions shape control flow through joins, early returns, jumps and a loop. */
int a, x, y;
void join(void)
{
  if (a) x = 1;
  y = 2;
}
void both(void)
{
  if (a) x = 1; else x = 2;
  y = 3;
}
int early(void)
{
  if (a) return 1;
  x = 2;
  return 3;
}
void endless(void)
{
  /* The break leaves on the first pass, so y is still set. */
  while (1) { x = 3; break; }
  y = 4;
}
void after_jumps(void)
{
  goto out;
  x = 5;
out:
  y = 6;
}
int after_return(void)
{
  return 1;
  x = 7;
}
struct S { int a, b; } s1, s2, s3;
void choose(void)
{
  x = a ? x + 1 : y;
  s3 = a ? s1 : s2;
}
