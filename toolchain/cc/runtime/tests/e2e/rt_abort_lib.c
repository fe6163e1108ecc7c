/* abort() from the C library: "abort" and 134. */
#include <stdio.h>
#include <stdlib.h>

int main(void) {
  printf("before\n");
  abort();
  return 0;
}
