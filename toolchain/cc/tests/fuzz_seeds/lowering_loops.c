/* Loops of the three kinds with break, continue, goto and missing for clauses, then conditions as
   values and switches from dense to empty. */
int g, h[10]; long acc;
int l1(int n) { int i, j, k = 0;
  for (i = 0; i < n; i++) for (j = 0; j < i; j++) { if (j == 3) continue; if (i * j > 20) break; k += h[j]; }
  for (;;) { if (++k > 9) break; } for (i = n; i; ) i--; for (i = 0; i < 10; ) { h[i++] = 0; }
  while (1) { k++; if (k & 64) break; } while (n > 0) { n -= 3; if (n == 7) continue; acc += n; }
  do k--; while (k > 0); do { if (k == 2) continue; k += 2; } while (k < 9);
  /* At i = 1 the goto leaves all three loops, at i = 2 continue steps the for, and break leaves
     only the switch. */
  while (g) { do { for (i = 0; i < 3; i++) { switch (i) { case 1: goto out; case 2: continue; default: break; } } } while (--g > 5); }
out: return k; }
int l2(int a) { if (a) return 1; else if (a > 2) { return 2; } if (a < 0) goto l; return 3; l: while (a) a--; }
void l3(int a) { if (a) return; g = 1; return; }
int l4(int a, int b) { return a && b || !a && (b ? a : b) ? a > b ? a : b : a < b; }
/* Labels 0 to 5 are dense, 10 to 20 have 25 trailing behind, and the later 1, 2, 3, 100, 200, 300
   are sparse. */
int l5(int v) { switch (v) { case 0: case 1: case 2: case 3: case 4: case 5: return v; } switch (v) { case 10: case 11: case 12: case 13:
  case 14: case 15: case 16: case 17: case 18: case 19: case 20: case 25: return 1; } switch (v) { case 1: case 2: case 3: case 100:
  case 200: case 300: return 2; default: break; } switch ((char)v) { case 'a': case 'b': v++; } switch ((long)v) { case 70000L: case -1L: v--; }
  switch (v) default: ; switch (v) { } return v; }
