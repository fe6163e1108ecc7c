/* ccores: -zfe=r -x40 */
/* Returns written in place, copied into their callers: each must leave
   the copy, not run on into the rest of the callee. */
#include <stdio.h>

int g;

int classify(int v) {
  if (v < 0) return -1;
  if (v == 0) return 0;
  if (v > 100) {
    g++;
    return 2;
  }
  return 1;
}

void note(int v) {
  if (v & 1) {
    g += 10;
    return;
  }
  g += 100;
}

long clamp(long v) {
  if (v > 1000L) return 1000L;
  if (v < -1000L) return -1000L;
  return v;
}

int main(void) {
  int i, s = 0;
  for (i = -2; i < 4; i++) s = s * 3 + classify(i * 60);
  note(3);
  note(4);
  printf("classify %d %d g %d\n", s, classify(500), g);
  printf("clamp %ld %ld %ld\n", clamp(5000L), clamp(-7L), clamp(-99999L));
  return 0;
}
