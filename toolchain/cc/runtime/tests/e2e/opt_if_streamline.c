/* An assignment above an if that one arm redefines before any use moves
   into the other arm; it stays when both arms redefine it or an arm reads
   it first. Globals and locals, an if without else, a chain of
   temporaries, and a feeder whose value a staying statement reads too. */
#include <stdio.h>

int x, y, z;

void moved(int a, int b, int c) { x = a * b; if (c) { x = 0; } else { y = x; } }
void both_redefine(int a, int b, int c) { x = a * b; if (c) { x = 0; } else { x = 1; } y = x; }
void used_first(int a, int b, int c) { x = a * b; if (c) { y = x; x = 0; } else { y = x + 1; } }
void then_only(int a, int b, int c) { x = a * b; if (c) x = 0; y = x; }

int local_moved(int a, int b, int c) {
  int t = a * b + a / 3;
  if (c) t = 5;
  else z = t;
  return t;
}

int shared_feeder(int a, int b, int c) {
  int s = a + b;
  int t = s * 3;
  z = s;
  if (c > 1) t = 1;
  return t + c;
}

int in_loop(int n, int a) {
  int i, s = 0, t;
  for (i = 0; i < n; i++) {
    t = a * i;
    if (i & 1) t = 3;
    else s += t;
    s += t;
  }
  return s;
}

int main(void) {
  int c;
  for (c = 0; c < 3; c++) {
    x = y = z = 0;
    moved(6, 7, c);
    printf("moved %d: %d %d\n", c, x, y);
    x = y = 0;
    both_redefine(6, 7, c);
    printf("both %d: %d %d\n", c, x, y);
    x = y = 0;
    used_first(6, 7, c);
    printf("first %d: %d %d\n", c, x, y);
    x = y = 0;
    then_only(6, 7, c);
    printf("then %d: %d %d\n", c, x, y);
    z = 0;
    printf("local %d: %d %d\n", c, local_moved(10, 4, c), z);
    z = 0;
    printf("shared %d: %d %d\n", c, shared_feeder(10, 4, c), z);
  }
  printf("loop: %d\n", in_loop(9, 5));
  return 0;
}
