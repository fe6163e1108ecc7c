/* Array elements that may live in a scalar across a loop, and the ones
   that may not: another subscript of the same array, a moving index, a
   store through a pointer, a second way out of the loop. */
#include <stdio.h>

long a[8];
long b[8];

void same_element(int n, long x)
{
  int i = 0;
  do { a[3] += x; } while (++i < n);
}

void two_subscripts(int n, long x)
{
  int i = 0;
  do { a[3] += x; a[i] += 1; } while (++i < n);
}

void moving(int n, long x)
{
  int i = 0, k = 1;
  do { b[k] += x; k = k + 1; } while (++i < n);
}

void through_pointer(int n, long x, long *p)
{
  int i = 0;
  do { a[5] += x; *p += 1; } while (++i < n);
}

int second_exit(int n, long x, int stop)
{
  int i = 0;
  do { a[6] += x; if (i == stop) return i; } while (++i < n);
  return -1;
}

long read_only(int n)
{
  int i = 0;
  long s = 0;
  do { s += a[3] * i; } while (++i < n);
  return s;
}

int main(void)
{
  int i;
  same_element(4, 5);
  printf("%ld\n", a[3]);
  two_subscripts(5, 2);
  printf("%ld %ld %ld\n", a[3], a[0], a[4]);
  moving(4, 7);
  printf("%ld %ld %ld\n", b[1], b[4], b[5]);
  through_pointer(3, 10, &a[5]);
  printf("%ld\n", a[5]);
  through_pointer(3, 10, &a[2]);
  printf("%ld %ld\n", a[5], a[2]);
  printf("%d %ld\n", second_exit(8, 4, 2), a[6]);
  printf("%d %ld\n", second_exit(3, 4, 9), a[6]);
  printf("%ld\n", read_only(4));
  for (i = 0; i < 8; i++) printf("%ld ", a[i]);
  printf("\n");
  return 0;
}
