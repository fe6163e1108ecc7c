/*
 * Copies s up to and including its NUL and answers d.
 */
#include <string.h>

char *strcpy(char *d, const char *s) {
  char *p = d;
  while ((*p++ = *s++) != 0) {
  }
  return d;
}
