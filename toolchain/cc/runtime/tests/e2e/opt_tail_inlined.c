/* ccores: -x40 */
/* A self call followed by a copied body that writes a global is no tail
   call; one before such a body is. */
#include <stdio.h>

int g;

static int keep(int v) {
  g = v + g * 2;
  return v;
}

int kept(int n) {
  if (n == 0) return 1;
  return keep(kept(n - 1));
}

int before(int n, int acc) {
  if (n == 0) return acc + g;
  keep(n);
  return before(n - 1, acc + n);
}

int main(void) {
  g = 0;
  printf("kept %d", kept(5));
  printf(" %d\n", g);
  g = 0;
  printf("before %d", before(4, 0));
  printf(" %d\n", g);
  return 0;
}
