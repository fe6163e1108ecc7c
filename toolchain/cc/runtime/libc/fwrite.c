/*
 * Writes through fputc and returns the number of whole elements; one cut short by EOF is not
 * counted.
 */
#include <stdio.h>

size_t fwrite(const void *p, size_t size, size_t n, FILE *stream) {
  const unsigned char *b = (const unsigned char *)p;
  size_t done;
  for (done = 0; done < n; ++done) {
    size_t k;
    for (k = 0; k < size; ++k)
      if (fputc(*b++, stream) == EOF) return done;
  }
  return done;
}
