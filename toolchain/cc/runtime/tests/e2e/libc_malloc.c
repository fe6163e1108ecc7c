/* chips: KQ51254 KQ51548 */
/* The heap: blocks do not overlap, freed space is reused and merges
   with its free neighbours, calloc clears, realloc keeps the contents,
   and a request the heap cannot meet answers a null pointer. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int failures;

#define CHECK(cond)                            \
  do {                                         \
    if (!(cond)) {                             \
      printf("line %d: %s\n", __LINE__, #cond); \
      ++failures;                              \
    }                                          \
  } while (0)

int main(void) {
  char *p[8];
  char *big, *q, *r;
  unsigned int i, largest;
  int *z;

  CHECK(malloc(0) == 0);
  CHECK(malloc(60000u) == 0);

  for (i = 0; i < 8; ++i) {
    p[i] = (char *)malloc(10 + i);
    CHECK(p[i] != 0);
    CHECK(((unsigned long)p[i] & 1) == 0);
    memset(p[i], 'a' + (int)i, 10 + i);
  }
  for (i = 0; i < 8; ++i) {
    unsigned int k;
    for (k = 0; k < 10 + i; ++k) CHECK(p[i][k] == 'a' + (int)i);
  }

  /* A freed block takes the next request of its size. */
  q = p[3];
  free(p[3]);
  p[3] = (char *)malloc(12);
  CHECK(p[3] == q);

  /* Freed neighbours merge: after three adjacent frees a block of their
     combined size fits where the first one was. */
  q = p[2];
  free(p[2]);
  free(p[4]);
  free(p[3]);
  r = (char *)malloc(30);
  CHECK(r == q);
  free(r);

  /* Everything freed gives one block again: the largest request that
     succeeds is the same as at first. */
  for (i = 0; i < 8; ++i)
    if (i < 2 || i > 4) free(p[i]);
  largest = 0;
  for (i = 64; i < 8192; i += 2) {
    big = (char *)malloc(i);
    if (!big) break;
    largest = i;
    free(big);
  }
  CHECK(largest > 1000);
  big = (char *)malloc(largest);
  CHECK(big != 0);
  CHECK(malloc(16) == 0);
  free(big);
  big = (char *)malloc(largest);
  CHECK(big != 0);
  free(big);
  free(0);

  /* calloc clears and refuses an overflowing product. */
  z = (int *)calloc(20, sizeof(int));
  CHECK(z != 0);
  for (i = 0; i < 20; ++i) CHECK(z[i] == 0);
  CHECK(calloc(300, 300) == 0);

  /* realloc keeps the contents when it moves the block. */
  for (i = 0; i < 20; ++i) z[i] = (int)i * 3;
  q = (char *)malloc(4);
  z = (int *)realloc(z, 100 * sizeof(int));
  CHECK(z != 0);
  for (i = 0; i < 20; ++i) CHECK(z[i] == (int)i * 3);
  CHECK(realloc(z, 0) == 0);
  r = (char *)realloc(0, 5);
  CHECK(r != 0);
  free(r);
  free(q);
  return failures;
}
