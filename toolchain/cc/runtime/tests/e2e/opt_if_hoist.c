/* Work both arms of an if do: a product both compute, and the arms that
   must keep their own: one that sets an operand first, a store before a
   load of the same cell, a computation after a call that changes what it
   reads. Each prints what C says, the redefined value included. */
#include <stdio.h>

volatile int va = 7, vb = 9, vc = 1;
int x, y, g;
int cell[2];

void both(int a, int b, int c) {
  if (c) x = a * b + 1;
  else y = a * b - 1;
}

void redefined_first(int a, int b, int c) {
  if (c) {
    b = g + 1;
    x = a * b + 1;
  } else {
    y = a * b - 1;
  }
}

int stored_first(int *p, int c) {
  int r;
  if (c) {
    cell[0] = 40;
    r = p[0] + 1;
  } else {
    r = p[0] - 1;
  }
  return r;
}

void bump(void) { g += 3; }

int after_call(int c) {
  int r;
  if (c) {
    bump();
    r = g * 2;
  } else {
    r = g * 2 + 1;
  }
  return r;
}

int in_loop(int n, int a, int b) {
  int i, s = 0;
  for (i = 0; i < n; i++) {
    if (i & 1) s += a * b + i;
    else s -= a * b - i;
  }
  return s;
}

int main(void) {
  int c;
  for (c = 0; c < 2; c++) {
    x = y = 0;
    both(va, vb, c);
    printf("both %d: %d %d\n", c, x, y);
    x = y = 0;
    redefined_first(va, vb, c);
    printf("redefined %d: %d %d\n", c, x, y);
    cell[0] = 10;
    printf("stored %d: %d\n", c, stored_first(cell, c));
    g = vc;
    printf("call %d: %d\n", c, after_call(c));
  }
  printf("loop: %d\n", in_loop(9, va, vb));
  return 0;
}
