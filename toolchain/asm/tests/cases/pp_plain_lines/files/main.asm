L1:	MOVW	 A , #1    ; blanks and tabs go to one blank
        MOVW    A,#2 /* closed here */  ADDW A,#3 // rest
        NOP     /* \xff-free */ ; two comments
V       .EQU    1
#define K 5
        MOVW    A,#K    ; K is replaced
        MOVW    A,#'x'  ; a quote goes the general way
        MOVW    A,#(1!2)
        CALLX   1
#macro CALLX n
        MOVW    A,#n
#endm
        CALLX   2       ; now a call
   CALLX   3
L2:     CALLX   4       ; a label first: no call
        .END
