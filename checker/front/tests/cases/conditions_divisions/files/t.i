/* ARGS(none): t.i */
/* EXIT(none): 0 */
/* ARGS(m): -hm t.i */
/* EXIT(m): 1 */
/* The compiler's divisions by 0 (the folder's an error) are one check
   warning; an assignment as condition is one of two by its context. */
long a, b, x, y;
void f(void) {
  x = x / 0;
  /* WARNING(m)@-1 8200: division by 0 */
  x = x % 0;
  /* WARNING(m)@-1 8200: division by 0 */
  x = 1 / 0;
  /* WARNING(m)@-1 8200: division by 0 */
  /* WARNING(m)@-2 8200: division by 0 */
  if (a = b) x = 1;
  /* WARNING(m)@-1 8202: suspicious assignment operator in conditional expression: if */
  while (a = b) x = 1;
  /* WARNING(m)@-1 8203: suspicious assignment operator in loops: while */
  do x = 1; while (a = b);
  /* WARNING(m)@-1 8203: suspicious assignment operator in loops: dowhile */
  for (; a = b;) x = 1;
  /* WARNING(m)@-1 8203: suspicious assignment operator in loops: for */
  switch (a = b) { default: break; }
  if ((a = b) != 0) x = 1;
  if (x, a = b) x = 1;
  /* WARNING(m)@-1 8202: suspicious assignment operator in conditional expression: if */
  if (a += b) x = 1;
  x = x && (y = 1);
  /* WARNING(m)@-1 8934: different object size */
  /* WARNING(m)@-2 8202: suspicious assignment operator in conditional expression: operator `&&' */
}
