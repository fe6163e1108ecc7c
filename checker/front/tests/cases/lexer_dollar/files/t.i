/* ARGS(none): t.i */
/* EXIT(none): 2 */
/* ARGS(s1): -hs1 t.i */
/* EXIT(s1): 2 */
/* A '$' is noted as the bank operator before the compiler's error. */
char f(char a) { return a $ 1; }
/* WARNING(s1)@-1 9522: bank operator is used */
/* ERROR@-2 4222: invalid `$' in input */
/* ERROR@-3 4062: syntax error near `1' */
