/* Carries a static total from call to call: f(12) ends at 66 + 6 - 50 = 22, and f(3) goes on from
   there to 26. */
static int total;
int hits;
int f(int n)
{
  int i;
  for (i = 0; i < n; i++) {
    total += i;
    if (total > 50) total -= 50;
    if (total < 0) total = 0;
    if (i & 1) total++;
  }
  hits += n;
  return total;
}
int main(void)
{
  if (f(12) != 22) return 1;
  if (f(3) != 26 || total != 26) return 2;
  return hits == 15 ? 0 : 3;
}
