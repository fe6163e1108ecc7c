/*
 * Finds the first character of s that is in set, by way of strcspn; 0 when there is none.
 */
#include <string.h>

char *strpbrk(const char *s, const char *set) {
  s += strcspn(s, set);
  return *s ? (char *)s : 0;
}
