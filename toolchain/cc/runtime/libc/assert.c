/*
 * Prints the failed expression and its place, then ends the run through abort.
 */
#include <stdio.h>
#include <stdlib.h>

void __assert_fail(const char *expr, const char *file, int line) {
  printf("Assertion failed: %s, file %s, line %d\n", expr, file, line);
  abort();
}
