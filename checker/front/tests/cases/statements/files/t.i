/* ARGS(none): t.i */
/* EXIT(none): 0 */
/* ARGS(m): -hm t.i */
/* EXIT(m): 1 */
/* ARGS(pn): -hpn t.i */
/* EXIT(pn): 1 */
/* ARGS(c): -hc t.i */
/* EXIT(c): 1 */
/* Constant conditions by context, values computed for nothing, breaks
   of a switch inside a loop, switches without default, empty returns. */
long a, b, x, y, n, i;
long arr[4];
long fn(void);
void *vp;
signed int ret(void) { return; }
/* WARNING(m)@-1 8521: return nothing is used in function `ret' */
/* WARNING(pn)@-2 8521: return nothing is used in function `ret' */
void vret(void) { return; }
void t(void) {
  while (1) x = 1;
  /* WARNING(m)@-1 8206: conditional expression is constant 1: while */
  do x = 1; while (0);
  /* The loop before never ends: this one is not entered. */
  /* WARNING(m)@-2 8604: loop not entered from the entry of loop */
  /* WARNING(pn)@-3 8604: loop not entered from the entry of loop */
  /* WARNING(m)@-4 8207: conditional expression is constant 0: dowhile */
  if (0) x = 1;
  /* WARNING(m)@-1 8207: conditional expression is constant 0: if */
  x = 1 ? a : b;
  if (a && 1) x = 1;
  x;
  /* WARNING(m)@-1 8600: inefficient operation: result value may be ignored: symbol */
  /* WARNING(pn)@-2 8600: inefficient operation: result value may be ignored: symbol */
  x == 1;
  /* WARNING(m)@-1 8600: inefficient operation: result value may be ignored: operator `==' */
  /* WARNING(pn)@-2 8600: inefficient operation: result value may be ignored: operator `==' */
  arr[i];
  /* WARNING(m)@-1 8600: inefficient operation: result value may be ignored: operator `*' */
  /* WARNING(pn)@-2 8600: inefficient operation: result value may be ignored: operator `*' */
  fn();
  x++;
  (void)x;
  x = 1;
  for (i; i < n; i + 1) x = 1;
  /* WARNING(m)@-1 8600: inefficient operation: result value may be ignored: symbol */
  /* WARNING(m)@-2 8600: inefficient operation: result value may be ignored: operator `+' */
  /* WARNING(pn)@-3 8600: inefficient operation: result value may be ignored: symbol */
  /* WARNING(pn)@-4 8600: inefficient operation: result value may be ignored: operator `+' */
  while (x) { switch (y) { case 1: break; default: x = 3; } }
  /* WARNING(c)@-1 8608: `break' with switchs found inside loops */
  switch (y) { case 1: while (x) break; default: break; }
  switch (y) { case 1: x = 2; }
  /* WARNING(m)@-1 8605: switch clause without `default' */
  *(void *)vp;
  /* WARNING(m)@-1 8600: inefficient operation: result value may be ignored: operator `*' */
  /* WARNING(pn)@-2 8600: inefficient operation: result value may be ignored: operator `*' */
  /* WARNING(c)@-3 8427: type of expression is `void' */
}
