/* Nests jumps in loops and a switch, then ends with a goto. */
int counts(int n)
{
  int i, s = 0;
  for (i = 0; i < n; i++) {
    if (i == 2) continue;
    s += i;
  }
  while (n) { n--; if (n == 1) break; }
  do { s++; } while (s < 3);
  switch (n) {
  case 1: s = 2; break;
  default: s = 3;
  }
  goto done;
done:
  return s;
}
