/* ARGS(plain): -zfe=Finputi t.c t.asm */
/* EXIT(plain): 0 */
/* ARGS(addsp): -zfe=Finputi -zbe=513addsp t.c t.asm */
/* EXIT(addsp): 0 */
/* Calls: the argument bytes go with POPW AH for two (ADDSP #2 when a
   long result is in A), ADDSP for more; a double result takes the
   address of its area above the arguments; a call through a pointer.
   Under the addsp chip flag the release of a call that the next call
   follows directly goes after that call, merged with its own. */
int g(int);
long lg(int);
double dg(int, int);
void v3(int, int, int);
void h0(void);
int (*fp)(int);
int calls(int a)
{
    int r = g(a);
    long l = lg(a);
    double d = dg(a, a);
    v3(a, a, a);
    r += fp(a);
    return r + (int)l + (int)d;
}
void row(void) { g(1); h0(); h0(); v3(1, 2, 3); }
