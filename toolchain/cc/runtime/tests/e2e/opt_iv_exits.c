/* Counters read after their loops, loops left early, equality tests,
   counting down and a function of the counter computed in two arms: the
   strength reduction and the moved tests must leave every result as
   the plain loops give it. */
#include <stdio.h>

int a[64];

int after_loop(void) {
  int i, s = 0;
  for (i = 0; i < 10; i++) s += a[i + 5];
  return s * 100 + i;
}

int restored(void) {
  int i, s = 0;
  for (i = 0; i < 10; i++) s += 10 - i;
  return s * 100 + i;
}

int left_early(int stop) {
  int i, s = 0;
  for (i = 3; i < 40; i++) {
    if (i * 2 == stop) break;
    s += i * 2;
  }
  return s + i;
}

int equality(void) {
  int i, s = 0;
  for (i = 0; i != 20; i += 2) s += i + 7;
  return s;
}

int count_down(int n) {
  int i, s = 0;
  for (i = n; i > 0; i--) s += i * 3;
  return s;
}

int both_arms(int n) {
  int i, s = 0, t = 0;
  for (i = 0; i < n; i++) {
    if (i & 1) s += i * 6;
    else t += i * 6;
  }
  return s - t;
}

int from_high(void) {
  int i = 9000, hits = 0;
  do {
    if (i * 4 < 100) hits++;
    i++;
  } while (i < 9004);
  return hits;
}

int down_to(int lo) {
  int i, s = 0;
  for (i = 30; i >= lo; i -= 3) s += 100 - i;
  return s * 10 + i;
}

int main(void) {
  int k;
  for (k = 0; k < 64; k++) a[k] = k;
  printf("%d %d %d %d\n", after_loop(), left_early(18), left_early(1), equality());
  printf("%d %d %d %d\n", count_down(9), both_arms(11), from_high(), down_to(2));
  printf("%d\n", restored());
  return 0;
}
