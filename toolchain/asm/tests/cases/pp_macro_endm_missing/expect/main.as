;S>1
;M>1
;I>1,"open.inc"
;M>2
;E>E,138,2,for #macro
;J>1
 between
;M>2
;E>E,138,5,for #repeat
