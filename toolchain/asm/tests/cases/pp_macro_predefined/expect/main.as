;S>1
 1 1 1 0
 __CPU_16L__ __CPU_16F__ __CPU_16FX__ __CPU_KQ51300__ 3 "main.asm"
;M>1
;I>1,"inc/where.inc"
;S>1
 inc 2 "inc/where.inc"
;J>1
;M>3
;C>1
;A>"EXPANSION"
 body 8 "main.asm"
;B>
 9 \
 10 "main.asm"
