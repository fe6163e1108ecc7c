/* ccores: -x60 */
/* Callees with loops copied into callers' loops: each copy is a loop of
   its own, nested where the call was. */
#include <stdio.h>

int a[10];

int sum(int n) {
  int i, s = 0;
  for (i = 0; i < n; i++) s += a[i];
  return s;
}

void fill(int v) {
  int i;
  for (i = 0; i < 10; i++) a[i] = v + i;
}

int find(int v) {
  int i = 0;
  while (i < 10 && a[i] != v) i++;
  return i;
}

int use(int k) {
  int j, t = 0;
  fill(k);
  for (j = 0; j < 3; j++) t += sum(j + 5);
  return t + sum(k) + find(k + 4) * 1000 + find(-1) * 100000L;
}

int main(void) {
  int k;
  long total = 0;
  for (k = 0; k < 4; k++) total = total * 7 + use(k);
  printf("use %ld %d\n", total, use(9));
  return 0;
}
