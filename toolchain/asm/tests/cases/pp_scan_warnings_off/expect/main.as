;M>1
 "abc"
;M>1
;I>1,"x.inc"
 X1
;J>1
 D4  
