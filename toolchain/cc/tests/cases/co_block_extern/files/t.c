/* ARGS(plain): -zfe=Finputi t.c t.asm */
/* EXIT(plain): 0 */
/* A block's extern of an object the file defines names that object: its
   definition, with the initial value, stays (it was dropped). */
int v = 3;
int f(void)
{
    int v = 4;
    {
        extern int v;
        return v;
    }
}
