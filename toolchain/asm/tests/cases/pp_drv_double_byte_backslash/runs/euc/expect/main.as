 X1•\
#undef A B
 X3••\
 Y4
;M>1
;E>W,134,5,B
