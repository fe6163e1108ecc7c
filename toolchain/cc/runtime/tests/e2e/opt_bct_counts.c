/* ccores: -Kunroll */
/* Counted loops whose closing test may become a count-down branch: the
   count must be the loop's own, with a negative step, past the signed
   range, with a bound met exactly or stepped over; loops left as they
   are must still count right. */
#include <stdio.h>

long up(int n)
{
  int i;
  long c = 0;
  for (i = 0; i < n; i++) c += i;
  return c;
}

long by_two(int n)
{
  int i;
  long c = 0;
  for (i = 0; i <= n; i += 2) c++;
  return c;
}

long down(int n)
{
  int i;
  long c = 0;
  for (i = n; i > 0; i += -1) c++;
  return c;
}

long span(int lo, int hi)
{
  int i;
  long c = 0;
  for (i = lo; i < hi; i++) c++;
  return c;
}

long exact(void)
{
  int i;
  long c = 0;
  for (i = 1; i != 13; i += 3) c++;
  return c;
}

long twice(int n)
{
  int i;
  long c = 0;
  for (i = 0; i < n; i++) { c++; if (c & 1) i++; }
  return c;
}

long equal(int n)
{
  int i;
  long c = 0;
  for (i = 0; i == n; i++) c++;
  return c;
}

long narrow(signed char n)
{
  signed char i;
  long c = 0;
  for (i = 0; i < n; i++) c += i;
  return c;
}

int a[40];

long stores(int n)
{
  int i;
  long c = 0;
  for (i = 0; i < 40; i++) a[i] = 0;
  for (i = 0; i < n; i++) a[i] = i;
  for (i = 0; i < 40; i++) c += a[i];
  return c;
}

int main(void)
{
  printf("%ld %ld %ld\n", up(10), up(0), up(-3));
  printf("%ld %ld %ld\n", by_two(9), by_two(10), by_two(-1));
  printf("%ld %ld %ld\n", down(7), down(0), down(-2));
  printf("%ld %ld\n", span(-30000, 30000), span(5, 5));
  printf("%ld %ld\n", exact(), twice(10));
  printf("%ld %ld %ld\n", equal(0), equal(1), equal(-1));
  printf("%ld %ld %ld\n", narrow(100), narrow(0), narrow(-5));
  printf("%ld %ld %ld\n", stores(40), stores(7), stores(0));
  return 0;
}
