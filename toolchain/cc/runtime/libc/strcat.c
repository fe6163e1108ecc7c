/*
 * Appends s over d's NUL and answers d, which needs room for both texts.
 */
#include <string.h>

char *strcat(char *d, const char *s) {
  char *p = d;
  while (*p) ++p;
  while ((*p++ = *s++) != 0) {
  }
  return d;
}
