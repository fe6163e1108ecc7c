/* ARGS(none): t.i */
/* EXIT(none): 0 */
/* ARGS(m): -hm t.i */
/* EXIT(m): 1 */
/* ARGS(pa): -hpa t.i */
/* EXIT(pa): 1 */
/* ARGS(t): -ht t.i */
/* EXIT(t): 0 */
/* Narrow unsigned operands promote to unsigned int: each operand whose
   own type is one is noted under the value-preserved rule. */
unsigned char c;
signed char sc;
signed int i;
void f(void) {
  i = c + 1;
  /* WARNING(m)@-1 8401: promoted to `int' with value preserved rule */
  /* WARNING(pa)@-2 8401: promoted to `int' with value preserved rule */
  i = c + c;
  /* WARNING(m)@-1 8401: promoted to `int' with value preserved rule */
  /* WARNING(m)@-2 8401: promoted to `int' with value preserved rule */
  /* WARNING(pa)@-3 8401: promoted to `int' with value preserved rule */
  /* WARNING(pa)@-4 8401: promoted to `int' with value preserved rule */
  i = (signed int)c + 1;
  i = sc + 1;
  /* The sum is unsigned: no signed result to note. */
  i = (c & 1) | 2;
  /* WARNING(m)@-1 8401: promoted to `int' with value preserved rule */
  /* WARNING(pa)@-2 8401: promoted to `int' with value preserved rule */
}
