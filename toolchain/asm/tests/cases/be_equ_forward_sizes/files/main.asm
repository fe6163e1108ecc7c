; ARGS: # -cpu KQ51339 main.asm
; EXIT: 2
// An .EQU whose value lies ahead is bound only in the final pass; a size
// that names it is a forward reference like the later symbols themselves,
// so every pass places the labels alike.
 .SECTION S, CODE
X .EQU L9
W .EQU L9-L8
 .ORG X                     ; ERROR 533: Forward reference not allowed (in operand 1)
 .RES.B W                   ; ERROR 533: Forward reference not allowed (in operand 1)
 .ALIGN W                   ; ERROR 533: Forward reference not allowed (in operand 1)
 .DATAB.B W, 0              ; ERROR 533: Forward reference not allowed (in operand 1)
 .DATA.B W
L8: NOP
L9: NOP
 .DATA.B W
 .END
