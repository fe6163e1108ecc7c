/* exit() from the C library ends the run with its status, from inside a
   nested call; what was printed before stays. */
#include <stdio.h>
#include <stdlib.h>

static void leave(int status) {
  printf("leaving with %d\n", status);
  exit(status);
}

int main(void) {
  leave(3);
  return 0;
}
