/* A call through a local function pointer reads the pointer: the store
   that sets it is no dead store. */
/* limit: 200000 */
#include <stdio.h>

static int two(void) { return 2; }

int main(void) {
  int (*lf)(void) = two;
  int got = lf();
  printf("%d\n", got);
  return got != 2;
}
