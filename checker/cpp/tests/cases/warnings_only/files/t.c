/* ARGS(shown): t.c t.i */
/* EXIT(shown): 1 */
/* ARGS(w): -w t.c t.i */
/* EXIT(w): 0 */
#define plain() 1
int a = plain(2);
