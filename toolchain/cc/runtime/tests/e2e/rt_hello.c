/* The first program of every C book, through the C library's printf. */
#include <stdio.h>

int main(void) {
  printf("%d %s\n", 123, "ok");
  return 0;
}
