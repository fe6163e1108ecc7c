/* ARGS: # -cpu KQ51339 t.asm */
/* EXIT: 0 */
int a; /* ERROR 4062: syntax error near `a' */
int b; /* WARNING 1343 */ /* ERROR 62 */
