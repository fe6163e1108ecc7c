/*
 * Finds the last match in one pass; matching before the end test lets c = 0 find the NUL.
 */
#include <string.h>

char *strrchr(const char *s, int c) {
  const char ch = (char)c;
  const char *found = 0;
  for (;; ++s) {
    if (*s == ch) found = s;
    if (!*s) return (char *)found;
  }
}
