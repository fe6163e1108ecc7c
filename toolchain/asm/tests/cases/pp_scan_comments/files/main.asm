 A1 ; semi
 B2 ! bang
; whole
! whole bang
 C5 // slash
 D6 /* blk */ E6
 F7 /* open
 inside8
 end */ G9
 H10	x		y
 DB "a;b" ; c
#define V 1 ! c
 V
#ifdef V ! c
#endif
