/* The library functions -K4 knows, called as a program calls them: memcpy
   becomes the code generator's block copy (between globals, locals and
   pointers, with constant and variable counts, its value used or not),
   strcpy and strlen stay calls. All give the library's answers. Exit
   status names the first wrong one. */
#include <string.h>

struct pair {
  int a;
  long b;
  char c[3];
};

char g_from[24] = "abcdefghijklmnopqrstuvw";
char g_to[24];
struct pair g_pair = {7, 123456L, "xy"};

static int same(const char *p, const char *q, unsigned n) {
  while (n--)
    if (*p++ != *q++) return 0;
  return 1;
}

static unsigned count(unsigned n) { return n; }

/* A declaration in the block names the same function. */
static char *copy_in_block(char *to, const char *from, unsigned n) {
  extern void *memcpy(void *, const void *, size_t);
  return memcpy(to, from, n);
}

int main(void) {
  char local[32];
  char other[32];
  struct pair p;
  char *to;
  unsigned i, n;

  memcpy(g_to, g_from, 8);
  if (!same(g_to, "abcdefgh", 8)) return 1;

  memset(local, '-', sizeof local);
  memcpy(local, g_from, 5);
  if (!same(local, "abcde-", 6)) return 2;

  memcpy(other, g_from, 20);
  if (!same(other, g_from, 20)) return 3;

  n = count(11);
  memset(local, '-', sizeof local);
  to = memcpy(local + 1, g_from + 2, n);
  if (to != local + 1) return 4;
  if (!same(local, "-cdefghijklm-", 13)) return 5;

  /* A count of 0 copies nothing. */
  n = count(0);
  memcpy(local, "zz", n);
  if (local[0] != '-') return 6;

  memcpy(&p, &g_pair, sizeof p);
  if (p.a != 7 || p.b != 123456L || p.c[0] != 'x' || p.c[1] != 'y' || p.c[2] != 0) return 7;

  for (i = 0; i < 4; ++i) memcpy(other + 4 * i, g_from + i, 4);
  if (!same(other, "abcdbcdecdefdefg", 16)) return 8;

  if (copy_in_block(local, "12345", 6) != local || strcmp(local, "12345") != 0) return 9;

  strcpy(other, g_from + 20);
  if (strlen(other) != 3 || !same(other, "uvw", 4)) return 10;
  if (strlen(g_from) != 23) return 11;
  return 0;
}
