/*
 * Counts the leading characters of s that occur in set, up to the first that does not.
 */
#include <string.h>

size_t strspn(const char *s, const char *set) {
  size_t n = 0;
  for (; s[n]; ++n) {
    const char *p = set;
    while (*p && *p != s[n]) ++p;
    if (!*p) break;
  }
  return n;
}
