/*
 * Tries t at each position of s in turn and answers the first full match, or 0.
 */
#include <string.h>

char *strstr(const char *s, const char *t) {
  if (!*t) return (char *)s;
  for (; *s; ++s) {
    const char *a = s, *b = t;
    while (*a && *a == *b) ++a, ++b;
    if (!*b) return (char *)s;
  }
  return 0;
}
