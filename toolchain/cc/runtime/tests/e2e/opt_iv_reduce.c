/* Loops whose multiplications and differences of the counter become
   variables of their own, and whose tests move to them: each sum must
   stay what the plain loop gives. */
/* model: L */
#include <stdio.h>

int a[400];
const int far_table[16384];

void clear_every_fourth(int n) {
  int i;
  for (i = 0; i < n; i++) a[i * 4] = i + 1;
}

int count_down_sum(void) {
  int i, y = 0;
  for (i = 0; i < 100; i++) y += 10 - i;
  return y;
}

int constant_bound(void) {
  int i, s = 0;
  for (i = 0; i < 100; i++) s += a[i * 4];
  return s;
}

int counter_after(int n) {
  int i, s = 0;
  for (i = 0; i < n; i++) s += i * 3;
  return s + i;
}

unsigned unsigned_bound(unsigned n) {
  unsigned u, s = 0;
  for (u = 0; u < n; u++) s += u * 2;
  return s;
}

int varying_bound(int n) {
  int i, s = 0;
  for (i = 0; i < n; i++) {
    s += i * 5;
    if (s > 40) n--;
  }
  return s;
}

long far_sum(void) {
  int i;
  long s = 0;
  for (i = 0; i < 16384; i++) s += far_table[i] + 1;
  return s;
}

int wrapping_derived(void) {
  int i, hits = 0;
  for (i = 9000; i < 9010; i++)
    if (i * 4 > 0) hits++;
  return hits;
}

int main(void) {
  clear_every_fourth(100);
  printf("%d %d %d\n", constant_bound(), count_down_sum(), counter_after(7));
  printf("%u %d %ld %d\n", unsigned_bound(9), varying_bound(12), far_sum(), wrapping_derived());
  return 0;
}
