/* ARGS(trace): -zfe=Finputi -zbe=be4=23,25 t.c t.asm */
/* EXIT(trace): 0 */
/* ARGS(before_use): -zfe=Finputi -zbe=be4=25,37 t.c t.asm */
/* EXIT(before_use): 0 */
/* Four 32-bit values alive at once with three pairs to hold them (RW2
   has no allocatable partner): the owner of the lowest pair, RL0, is
   stored to a spill slot right after its definition and read back into
   the pair that comes free first. Under bit 37 the store goes right
   before the instruction that needs the pair. */
long v0, v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12, v13, v14, v15;
long s(void)
{
    return ((((v0 + v1) ^ (v2 + v3)) + ((v4 + v5) ^ (v6 + v7))) ^ (((v8 + v9) ^ (v10 + v11)) + ((v12 + v13) ^ (v14 + v15))));
}
