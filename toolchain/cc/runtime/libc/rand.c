/*
 * Steps a shared linear congruential state that srand replaces, so equal seeds repeat the
 * sequence.
 */
#include <stdlib.h>

static unsigned long next = 1;

int rand(void) {
  next = next * 1103515245uL + 12345u;
  return (int)((unsigned int)(next >> 16) & 0x7fffu);
}

void srand(unsigned int seed) { next = seed; }
