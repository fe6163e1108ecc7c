 .SECTION CODE0, CODE
;T>1
;G>"STRUCTURED"
;H>
;E>E,153,2,
; names in strings, character constants and comments stay; others are replaced
;M>4
 MOVW A,#3 ; 3 in a comment
 .SDATA "VAL ; no comment", 'VAL', "esc \" VAL", "x//y/*z*/"
 MOVW A,#B'1010 ; a radix prefix is no 11
 MOVW A,#AB'1'+11 ; nor is a name that ends in 11
 MOVW A,#H'1+3 ; a prefix whose letter starts no name
 MOVW A,#"s"3 ; a name right after a string
 MOVW A,#'x'5 ; and after a character constant
 MOVW A,#F0_U+5 ; inside a name '_' starts no name
 MOVW A,#((3)+1)
 MOVW A,#1 ! 3
 MOVW A,#2 ! it's
 MOVW A,#1   + 3  
 MOVW A, #"tab	in" ; tabs
LATE: MOVW A,#LATER
;M>1
 MOVW A,#9
;M>1
 MOVW A,#LATER
;M>1
;I>1,"defs.h"
;M>1
 MOVW A,#7 ; 7
;J>1
 MOVW A,#7
;M>3
;A>"EXPANSION"
 MOVW A,#3 ; a repeat's lines
 MOVW A,#3 ; a repeat's lines
;B>
;A> no marker
 MOVW A,#3
;T>1
;G>"STRUCTURED"
;H>
;E>E,153,30,
 .SDATA "‚\", 'ƒ\' ; •\
;M>1
;I>1,"tail.h"
 MOVW A,#3
 MOVW A,#"open \
;J>1
 MOVW A,#3
;T>1
;G>"STRUCTURED"
;H>
;E>E,153,0,
;M>4
;C>1
;A>"EXPANSION"
 MOVW A,#1 ; a call through a replaced name ; 3
;B>
;C>1
;A>"EXPANSION"
 MOVW A,#2 ; 3
;B>
;C>1
;A>"EXPANSION"
 MOVW A,#3 ; 3
;B>
 MOVW A,#3 ; no call
;C>1
;E>W,120,46,BLK
;A>"EXPANSION"
 MOVW A,#: MOVW A ; 3
;B>
 .END
