// With ";" separating statements, each statement of a line is read on its
// own and its diagnostics name that line.
 .SECTION C, CODE
 NOP ; FOO ; MOV A, #1, #2 ; .BAR
L1: NOP ; L1: NOP
 MOV A, \
   R0 ; MOVW A, R1
// An indented name with a colon before ";" is an operation word here.
 LAB:; NOP
L2: ; PUSHW (RW0, RW0) ; PUSHW (RW1, RW1)
L2:
 .END
