// Preprocessed input: its markers name the include file, the macro call
// line and the line set by #line that the diagnostics show.
 .SECTION C, CODE
 .EXPORT X
;M>1
;I>1,"lib.h"
 MOV A, #1, #2
 .IMPORT X
;J>1
 MOVW A, R0
;M>3
;C>1
;A>"prep.exp"
 PUSHW (RW0, RW0)
 MOV A, RW1
;B>
 MOV A, \
 R0, \
 R1, R2
;N>1,300,y.c
 CBNE A, #1, R3
 .END
