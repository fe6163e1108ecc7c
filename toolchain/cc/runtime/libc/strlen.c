/*
 * Walks to the NUL and answers the distance, the NUL not counted.
 */
#include <string.h>

size_t strlen(const char *s) {
  const char *p = s;
  while (*p) ++p;
  return (size_t)(p - s);
}
