/*
 * Does for long what abs does for int, with the same limit at the most negative value.
 */
#include <stdlib.h>

long labs(long j) { return j < 0 ? -j : j; }
