;M>3
 L4 a
;M>3
;A>"EXPANSION"
 y
 y
;B>
 L8 b
;M>1
;I>1,"a.inc"
 I1 inc
 I2 inc */ still
;J>1
 L10
 L11 11
