/* Loops entered with a known start value: the entry jump to the test
   may go only when the start passes the test in the test's own type,
   and only when nothing after the start's assignment changes it. */
#include <stdio.h>

int a[10];
int gi;

static void set_gi(void) { gi = 7; }

static int up(void) {
  int i, s = 0;
  for (i = 0; i < 10; i++) {
    a[i] = i;
    s += i * i;
  }
  return s;
}

static int never(void) {
  int i, s = 0;
  for (i = 10; i < 5; i++) s += i;
  return s;
}

static int unsigned_start(void) {
  unsigned u;
  int n = 0;
  for (u = 65535u; u < 5u; u++) n++;
  return n;
}

static int negative_start(void) {
  int i, n = 0;
  for (i = -1; i < 5; i++) n += i;
  return n;
}

static int not_equal(void) {
  int i, n = 0;
  for (i = 3; i != 3; i++) n++;
  return n;
}

static int redefined(int k) {
  int i, n = 0;
  for (i = 0, i = k; i < 4; i++) n += i;
  return n;
}

static int global_after_call(void) {
  int n = 0;
  for (gi = 0, set_gi(); gi < 5; gi++) n++;
  return n;
}

static int down(void) {
  int i, n = 0;
  for (i = 9; i >= 0; i--) n += a[i] * i;
  return n;
}

int main(void) {
  printf("up %d\n", up());
  printf("never %d\n", never());
  printf("unsigned %d\n", unsigned_start());
  printf("negative %d\n", negative_start());
  printf("not_equal %d\n", not_equal());
  printf("redefined %d %d\n", redefined(10), redefined(1));
  printf("global %d %d\n", global_after_call(), gi);
  printf("down %d\n", down());
  return 0;
}
