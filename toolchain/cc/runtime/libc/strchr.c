#include <string.h>

/* The terminating NUL can be found as well. */
char *strchr(const char *s, int c) {
  const char ch = (char)c;
  for (;; ++s) {
    if (*s == ch) return (char *)s;
    if (!*s) return 0;
  }
}
