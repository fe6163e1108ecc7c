/* A load after a call that fills the loaded union through a member's
   address stays in the loop (under -K3,eopt with loop regions too). */
#include <stdio.h>
#include <string.h>

struct row {
  unsigned int w[4];
  double value;
};

static const struct row rows[3] = {{{0, 0, 0, 0x4000}, 2.0}, {{0, 0, 0, 0x4008}, 3.0}, {{0, 0, 0, 0x4010}, 4.0}};

static double same(double d) { return d; }

int main(void) {
  unsigned i;
  int bad = 0;
  for (i = 0; i < 3; ++i) {
    union {
      double d;
      unsigned int w[4];
    } u;
    memcpy(u.w, rows[i].w, sizeof u.w);
    if (same(u.d) != rows[i].value) bad++;
  }
  printf("%d wrong\n", bad);
  return bad;
}
