/* ARGS(default): -zfe=Finputi -O -zmpa=U8 t.c t.asm */
/* EXIT(default): 0 */
/* ARGS(no_store_from_a): -zfe=Finputi -O -zmpa=U8 -zbe=be5=127 t.c t.asm */
/* EXIT(no_store_from_a): 0 */
/* ARGS(no_cleanup): -zfe=Finputi -O -zmpa=U8 -zbe=be6=120 t.c t.asm */
/* EXIT(no_cleanup): 0 */
/* ARGS(no_cleanup_no_store_from_a): -zfe=Finputi -O -zmpa=U8 -zbe=be5=127 -zbe=be6=120 t.c t.asm */
/* EXIT(no_cleanup_no_store_from_a): 0 */
/* The spill stores and reloads the allocator leaves as moves become
   instructions (seen with the spill clean-up off, control set 6 bit
   120): a long stored right after it was copied from A is stored from A
   with MOVL; a reload is two MOVW of its words. Control set 5 bit 127
   stores the two words of the register pair instead. With the clean-up
   on, none of them is left: the first product is stored from A where
   the move into RL0 only fed its store, its reload becomes the MOVL that
   read it, and the last product stays in RL0 with no store and reload,
   so its slot and four bytes of frame go. */
long la, lb, lc, ld, le;
long fl(void) { return (la+lb)*(lc+ld)+(le+la)*((lb+lc)*(ld+le))+((la+lc)*(lb+ld))*(le+lb); }
