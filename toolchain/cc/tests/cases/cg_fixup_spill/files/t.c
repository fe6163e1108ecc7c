/* ARGS(default): -zfe=Finputi -O t.c t.asm */
/* EXIT(default): 0 */
/* ARGS(no_store_from_a): -zfe=Finputi -O -zbe=be5=127 t.c t.asm */
/* EXIT(no_store_from_a): 0 */
/* The spill stores and reloads the allocator leaves as moves become
   instructions: a long stored right after it was copied from A is stored
   from A with MOVL; a reload is two MOVW of its words. Control set 5 bit
   127 stores the two words of the register pair instead. */
long la, lb, lc, ld, le;
long fl(void) { return (la+lb)*(lc+ld)+(le+la)*((lb+lc)*(ld+le))+((la+lc)*(lb+ld))*(le+lb); }
