        .SECTION CODE0, CODE
        .ENDIF
; names in strings, character constants and comments stay; others are replaced
#define VAL 3
#define B 11
#define _U 5
#define F(a) ((a)+1)
        MOVW    A,#VAL          ; VAL in a comment
        .SDATA  "VAL ; no comment", 'VAL', "esc \" VAL", "x//y/*z*/"
        MOVW    A,#B'1010       ; a radix prefix is no B
        MOVW    A,#AB'1'+B      ; nor is a name that ends in B
        MOVW    A,#H'1+VAL      ; a prefix whose letter starts no name
        MOVW    A,#"s"VAL       ; a name right after a string
        MOVW    A,#'x'_U        ; and after a character constant
        MOVW    A,#F0_U+_U      ; inside a name '_' starts no name
        MOVW    A,#F(VAL)
        MOVW    A,#1 ! VAL
        MOVW    A,#2 ! it's
        MOVW    A,#1 /* VAL */ + VAL // VAL
        MOVW	A,	#"tab	in"	;	tabs
LATE:   MOVW    A,#LATER
#define LATER 9
        MOVW    A,#LATER
#undef LATER
        MOVW    A,#LATER
#include "defs.h"
        MOVW    A,#INC
#REPEAT 2
        MOVW    A,#VAL          ; a repeat's lines
#ENDM
;A> no marker
        MOVW    A,#VAL
        .ENDIF
        .SDATA  "‚\", 'ƒ\' ; •\
#include "tail.h"
        MOVW    A,#VAL
        .ENDIF          ; its line is counted over the lines before
#MACRO BLK n
        MOVW    A,#n            ; VAL
#ENDM
#define TOBLK BLK
        TOBLK   1               ; a call through a replaced name
        BLK     2
/* c */ BLK     3
        MOVW    A,#VAL          ; no call
BLK:    MOVW    A,#VAL          ; a label first: no call
        .END
