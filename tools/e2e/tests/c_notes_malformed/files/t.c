/* ARGS: # -cpu KQ51339 t.asm */
/* EXIT: 0 */
int c; /* ERROR 4062: open
int d; /* ERROR 12345 */
/* EXIT: 1
