/* Jumps and labels in and out of place: break, continue and case outside a loop or switch,
   repeated labels, a goto without its label, and return with and without a value. */
int g; int *p;
int f(int a) { int i, j; if (a) return 1; else if (a > 2) { i = 2; } else ; while (a) { if (i) break; continue; }
  for (i = 0; i < 10; i++) { switch (i) { case 1: case 2: j = i; break; case 3: default: ; } }
  do { a--; } while (a > 0); for (;;) { goto out; } out: p = &j; return i + j; x: ; }
int h(void) { if (g) return; return 1; } void k(void) { return; g = 2; g = 3; }
void s(char c) { switch (c) { case 300: case 1: case 1: default: default: ; } case 2: ; default: ; break; continue; }
int l(void) { goto nowhere; again: again: ; while (1) { } g = 0; do ; while (0); { { { { ; } } } } }
