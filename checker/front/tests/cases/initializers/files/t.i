/* ARGS(none): t.i */
/* EXIT(none): 0 */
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
