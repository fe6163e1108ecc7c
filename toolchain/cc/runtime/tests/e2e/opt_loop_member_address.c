/* A loop that hands a call a member's address (a union's array, the
   array itself) and then reads the member: the reads must stay after
   the call in every turn. */
#include <stdio.h>

void cp(unsigned *d, const unsigned *s) { d[0] = s[0]; d[3] = s[3]; }
unsigned src[3][4] = {{1, 2, 3, 4}, {6, 7, 8, 9}, {11, 12, 13, 14}};

struct S { int k; unsigned w[4]; };

int main(void)
{
  unsigned i;
  for (i = 0; i < 3; ++i) {
    union { double d; unsigned int w[4]; } u;
    cp(u.w, src[i]);
    printf("%u %u\n", u.w[0], u.w[3]);
  }
  for (i = 0; i < 3; ++i) {
    struct S s;
    cp(s.w, src[i]);
    printf("%u %u\n", s.w[0], s.w[3]);
  }
  for (i = 0; i < 3; ++i) {
    unsigned w[4];
    cp(w, src[i]);
    printf("%u %u\n", w[0], w[3]);
  }
  return 0;
}
