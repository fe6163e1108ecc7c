/* ARGS(medium): -zfe=Finputi -mm t.c t.asm */
/* EXIT(medium): 0 */
/* A call through a far function pointer in memory of a function with a
   structure result: A holds the result's address before the call, so
   the pointer comes into RL2 by words, not through A. */
typedef struct { char c[3]; } X;
X g(X (*fp)(int))
{
    X x;
    x = (*fp)(41);
    return x;
}
