/* ARGS(newabi): -zfe=Finputi -O -zbe=513newabi t.c t.asm */
/* EXIT(newabi): 0 */
/* ARGS(newabi_k0): -zfe=Finputi -zbe=513newabi t.c t.asm */
/* EXIT(newabi_k0): 0 */
/* ARGS(oldabi): -zfe=Finputi -O t.c t.asm */
/* EXIT(oldabi): 0 */
/* Under 513newabi the argument registers the function keeps are pushed
   before LINK and dropped with ADDSP after UNLINK, unless the optimised
   allocation keeps the parameters in them; under the old convention no
   argument register is saved. */
int add(int a, int b) { return a + b; }
int one(int a) { return a; }
