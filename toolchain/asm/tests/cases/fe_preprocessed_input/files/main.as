 nop
;S>2
;E>E,110,3,BAD
;E>W,124,3,
 nop
