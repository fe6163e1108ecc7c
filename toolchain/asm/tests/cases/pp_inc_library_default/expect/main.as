;M>1
;I>1,"WORK/lib/513/include/lib.inc"
 LIB
;J>1
;M>1
;I>1,"WORK/lib/513/include/lib.inc"
 LIB
;J>1
