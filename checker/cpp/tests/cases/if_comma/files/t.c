/* ARGS: t.c t.i */
/* EXIT: 2 */
#if 1, 0
int taken;
#endif
#if 1 +
int syntax;
#endif
#if 1 @
int at_sign;
#endif
