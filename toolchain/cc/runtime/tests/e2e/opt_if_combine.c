/* A second if on the same test as an earlier one: merged when the code
   between leaves the test and the later arms alone, kept when it assigns
   the tested variable, reads what a later arm assigns, or writes through
   a pointer that may reach it. */
#include <stdio.h>

int y, z, w;

void merged(int x) { if (x < 10) z = 1; y = 1; if (x < 10) w = 2; }
void changed(int x) { if (x < 10) z = 1; x = 1; if (x < 10) w = 2; }
void merged_else(int x) { if (x < 10) z = 1; y = 1; if (x < 10) w = 2; else w = 3; }
void reads_between(int x) { if (x < 10) z = 1; w = y; if (x < 10) y = 2; }
void through_pointer(int x, int *p) { if (x < 10) z = 1; *p = 3; if (x < 10) w = 2; }
void three(int x) { if (x < 10) z += 1; y += 2; if (x < 10) z += 4; if (x < 10) w = z; }

int in_loop(int n, int x) {
  int i, s = 0, u = 0, v = 0;
  for (i = 0; i < n; i++) {
    if (x < 10) u++;
    s += i;
    if (x < 10) v += 2;
  }
  return s + 100 * u + 1000 * v;
}

int main(void) {
  int x;
  for (x = 5; x <= 15; x += 10) {
    y = z = w = 0;
    merged(x);
    printf("merged %d: %d %d %d\n", x, y, z, w);
    y = z = w = 0;
    changed(x);
    printf("changed %d: %d %d %d\n", x, y, z, w);
    y = z = w = 0;
    merged_else(x);
    printf("else %d: %d %d %d\n", x, y, z, w);
    y = 7, z = w = 0;
    reads_between(x);
    printf("reads %d: %d %d %d\n", x, y, z, w);
    y = z = w = 0;
    through_pointer(x, &w);
    printf("pointer %d: %d %d %d\n", x, y, z, w);
    y = z = w = 0;
    three(x);
    printf("three %d: %d %d %d\n", x, y, z, w);
  }
  printf("loop: %d %d\n", in_loop(9, 5), in_loop(9, 50));
  return 0;
}
