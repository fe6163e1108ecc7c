/* ccores: -zmpa=u3 */
/* Counted loops unrolled by three: ten iterations peel one copy, a
   hundred too; a count from a variable, zero and below six included. */
#include <stdio.h>

static int a[100];
static int b[10];

static void ten(void) {
  int i;
  for (i = 0; i < 10; ++i) b[i] = i * i;
}

static int hundred(void) {
  int i, s = 0;
  for (i = 0; i < 100; ++i) a[i] = i + 1;
  for (i = 0; i < 100; ++i) s += a[i];
  return s;
}

static int counted(int n) {
  int i, s = 0;
  for (i = 0; i < n; ++i) s += a[i] * (i + 1);
  return s;
}

int main(void) {
  int i, n;
  ten();
  for (i = 0; i < 10; ++i) printf("%d ", b[i]);
  printf("\nhundred %d\n", hundred());
  for (n = 0; n < 9; ++n) printf("counted %d %d\n", n, counted(n));
  printf("counted 100 %d\n", counted(100));
  return 0;
}
