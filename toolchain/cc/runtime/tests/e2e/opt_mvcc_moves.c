/* Loop-invariant work done once before the loop: a variable dead on
   entry that goes with its computation, one live on entry that takes the
   value by a move, two equal computations in the arms of an if, a real
   division by an invariant, and the divisions that may trap only where
   the loop divides. */
#include <stdio.h>

int g1, g2;
int flags[6] = { 1, 0, 1, 1, 0, 0 };
float zs[4] = { 1.0f, 2.0f, 6.0f, -10.0f };

int dead_before(int n, int a, int b)
{
  int i, s = 0, x;
  for (i = 0; i < n; i++) { x = a + b; s += x; }
  return s;
}

int live_on_entry(int n, int a, int b)
{
  int i, x = 7, s = 0;
  for (i = 0; i < n; i++) { s += x; x = a + b; }
  return s * 10 + x;
}

int equal_arms(int n, int a, int b)
{
  int i, s = 0;
  for (i = 0; i < n; i++) {
    if (flags[i]) s += a * b;
    else s -= a * b;
  }
  return s;
}

float by_invariant(int n, float d)
{
  int i;
  float y = 0.0f;
  for (i = 0; i < n; i++) y += zs[i] / d;
  return y;
}

float by_invariant_do(int n, float d)
{
  int i = 0;
  float y = 0.0f;
  do y += zs[i] / d; while (++i < n);
  return y;
}

/* d is 0 when the loop does not divide. */
int guarded_division(int n, int x, int d)
{
  int i, s = 0;
  for (i = 0; i < n; i++)
    if (d != 0) s += x / d;
    else s += i;
  return s;
}

int zero_trips(int n, int x, int d)
{
  int i, s = 1;
  for (i = 0; i < n; i++) s += x / d + x % d;
  return s;
}

void stores(void)
{
  g1 = 1;
  g1 = 2;
  g2 = g1;
  g1 = 3;
}

int main(void)
{
  int i;
  printf("%d %d\n", dead_before(5, 3, 4), dead_before(0, 3, 4));
  printf("%d %d\n", live_on_entry(3, 1, 2), live_on_entry(0, 1, 2));
  printf("%d\n", equal_arms(6, 5, 7));
  printf("%d %d\n", (int)(by_invariant(4, 4.0f) * 100.0f), (int)(by_invariant_do(3, 0.5f) * 10.0f));
  printf("%d %d\n", guarded_division(4, 12, 0), guarded_division(4, 12, 5));
  printf("%d %d\n", zero_trips(0, 7, 0), zero_trips(3, 7, 2));
  stores();
  printf("%d %d\n", g1, g2);
  for (i = 0; i < 3; i++) g1 += dead_before(i, i, 1);
  printf("%d\n", g1);
  return 0;
}
