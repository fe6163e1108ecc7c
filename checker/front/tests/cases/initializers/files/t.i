/* ARGS(none): t.i */
/* EXIT(none): 2 */
/* ARGS(m): -hm t.i */
/* EXIT(m): 2 */
/* Array initializers: a literal one longer than the array drops its
   zero silently, a longer one is cut under the check; a list too long
   fails, silently without the check. */
char a3[3] = "abc";
char a4[3] = "abcd";
/* WARNING(m)@-1 8300: too long string literal (5) for array: `a4' */
long ai[2] = {1L, 2L, 3L};
/* ERROR(m)@-1 8337: initialization: too many initializers for array: `ai' */
long aj[] = {1L, 2L, 3L};
long *ajp = &aj[2];
/* A constant address widened to an integer stays an address constant;
   cut to a narrower one it is none. */
long ajl = (long)&aj[1];
char ajc = (char)&aj[1];
/* ERROR(none)@-1 4032: initialization: constant expression is expected for file scope variable: `ajc' */
/* ERROR(m)@-2 4032: initialization: constant expression is expected for file scope variable: `ajc' */
