/*
 * Negates a negative argument; the most negative int has no positive counterpart to return.
 */
#include <stdlib.h>

int abs(int j) { return j < 0 ? -j : j; }
