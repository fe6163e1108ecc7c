/* ARGS(none): t.i */
/* EXIT(none): 2 */
/* ARGS(m): -hm t.i */
/* EXIT(m): 2 */
/* ARGS(t): -ht t.i */
/* EXIT(t): 2 */
/* Stores that fail or mix pointers: the errors kept, the checks under
   their items, a void argument failing silently without them. */
void vf(void);
void pf(char *);
long s(long, ...);
void (*fp)(void);
void *vp;
signed int *ip;
struct A { long a; } sa;
struct B { long b; } sb;
long r;
void t(void) {
  r = vf();
  /* ERROR@-1 8991: assignment: void type specified: operator `=' */
  pf(ip);
  /* WARNING(m)@-1 8523: argument passing incompatible pointer types: expected `char *' actual `signed int *': argument 1 of `pf' */
  vp = fp;
  /* WARNING(m)@-1 8403: incompatible types between pointer to void and pointer to function */
  /* WARNING(t)@-2 8403: incompatible types between pointer to void and pointer to function */
  sa = sb;
  /* ERROR@-1 4125: assignment: different struct/union types */
  /* ERROR(m)@-2 8910: incompatible types between `struct A' and `struct B' */
  /* ERROR(t)@-3 8910: incompatible types between `struct A' and `struct B' */
  s(1L, vf());
  /* ERROR(m)@-1 8921: void type expression is used as argument: argument 2 */
  /* ERROR(m)@-2 4215: argument passing to function `long  s(long,...)': "t.i", line 11 */
  /* ERROR(t)@-3 8921: void type expression is used as argument: argument 2 */
  /* ERROR(t)@-4 4215: argument passing to function `long  s(long,...)': "t.i", line 11 */
  pf(1.5f);
  /* ERROR(m)@-1 8554: invalid type of argument to function */
  /* ERROR@-2 4162: argument passing: expected `char *' actual `float': argument 1 of `pf' */
  /* ERROR@-3 4215: argument passing to function `void  pf(char *)': "t.i", line 10 */
}
