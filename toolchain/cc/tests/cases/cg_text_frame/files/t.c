/* ARGS(near): -zfe=Finputi -O t.c t.asm */
/* EXIT(near): 0 */
/* ARGS(large): -zfe=Finputi -O -ml t.c t.asm */
/* EXIT(large): 0 */
/* A global function with a 300-byte frame: LINK #0, ADDSP #-300, the call
   of _g, UNLINK and RET, with _g among the externals; a frame of 254 bytes
   is LINK's own operand; a static function has no .GLOBAL. In the large
   model the code goes to CODE_t and the functions return with RETP. The
   optimiser removes a static function nothing refers to: s's address in
   an initialiser keeps it. */
void g(char *);
void f(void) { char b[300]; g(b); }
static void s(void) { char c[254]; g(c); }
void e(void) {}
void (*keep_s)(void) = s;
