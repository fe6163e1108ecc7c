/* chips: KQ51254 KQ51548 */
/* qsort on ints and on structures (with repeated keys), bsearch for
   present and absent keys, rand's sequence. */
#include <stdio.h>
#include <stdlib.h>

/* Sorts pseudo-random ints and looks each one up again, then sorts structures by falling key and
   prints them. The searches need the array that qsort has just put in order, with the same
   comparison. Mismatches add to failures, which is printed and returned. */
static int failures;

/* Comparing instead of subtracting avoids overflow, which a 16-bit x - y would meet at 32767 and
   -1. */
static int by_int(const void *a, const void *b) {
  int x = *(const int *)a, y = *(const int *)b;
  return x < y ? -1 : x > y;
}

struct Item {
  long key;
  char tag;
};

/* Swapped signs give falling order. A difference of long keys such as 70000 - 5 would not fit the
   int result. */
static int by_key_down(const void *a, const void *b) {
  long x = ((const struct Item *)a)->key, y = ((const struct Item *)b)->key;
  return x > y ? -1 : x < y;
}

int main(void) {
  int v[50];
  struct Item items[7] = {{5, 'a'}, {-100000L, 'b'}, {70000L, 'c'}, {5, 'd'}, {0, 'e'}, {70000L, 'f'}, {-1, 'g'}};
  unsigned int i;
  int key;
  srand(7);
  for (i = 0; i < 50; ++i) v[i] = rand() % 200 - 100;
  qsort(v, 50, sizeof v[0], by_int);
  for (i = 1; i < 50; ++i)
    if (v[i - 1] > v[i]) ++failures;
  for (i = 0; i < 50; ++i) {
    /* Values repeat and bsearch may answer any equal element, so the value is checked and not the
       address. */
    int *f = (int *)bsearch(&v[i], v, 50, sizeof v[0], by_int);
    if (!f || *f != v[i]) ++failures;
  }
  key = 1000;
  if (bsearch(&key, v, 50, sizeof v[0], by_int)) ++failures;
  key = -1000;
  if (bsearch(&key, v, 50, sizeof v[0], by_int)) ++failures;
  if (bsearch(&key, v, 0, sizeof v[0], by_int)) ++failures;

  qsort(items, 7, sizeof items[0], by_key_down);
  /* qsort may leave equal keys in either order, so the tags c and f both print as a star and a and
     d both as a space; the output is the same either way. */
  for (i = 0; i < 7; ++i) printf("%ld%c ", items[i].key, items[i].tag == 'c' || items[i].tag == 'f' ? '*' : ' ');
  printf("\n");
  qsort(items, 1, sizeof items[0], by_key_down);
  qsort(items, 0, sizeof items[0], by_key_down);

  /* The sequence is the same after the same seed. */
  srand(1);
  key = rand();
  srand(1);
  if (rand() != key || key < 0 || key > RAND_MAX) ++failures;
  printf("%d\n", failures);
  return failures;
}
