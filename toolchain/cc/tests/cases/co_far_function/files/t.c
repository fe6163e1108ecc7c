/* ccores -zfe=Finputi t.c t.asm: __far with a function makes it far in
   the small model, defined or only declared: its code goes to CODE_t,
   its parameter lies above a 4-byte return address, it returns with
   RETP and is called with CALLP; h stays near. */
long __far f(long a) { return a; }
long __far g(long);
long h(long a) { return f(a) + g(a); }
