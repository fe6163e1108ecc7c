/* Updates a static table at masked indexes and a static counter; the exit status tells which
   result is wrong. */
static int tab[8];
static int hits;
int f(int n)
{
  int i;
  for (i = 0; i < n; i++) {
    tab[i & 7] += i;
    if (tab[(i + 1) & 7] > 50) tab[(i + 2) & 7] -= 50;
    if (tab[(i + 3) & 7] < 0) tab[(i + 4) & 7] = 0;
    if (hits < 100) hits += 2;
    /* Ten passes bring hits to 20; the last two each add a net one, giving 22. */
    if (hits > 20) hits = hits - 1;
  }
  return tab[3] + tab[4];
}
int main(void)
{
  if (f(12) != 18) return 1;
  return hits == 22 ? 0 : 2;
}
