// An .EQU whose value lies ahead is bound only in the final pass; a size
// that names it is a forward reference like the later symbols themselves,
// so every pass places the labels alike.
 .SECTION S, CODE
X .EQU L9
W .EQU L9-L8
 .ORG X
 .RES.B W
 .ALIGN W
 .DATAB.B W, 0
 .DATA.B W
L8: NOP
L9: NOP
 .DATA.B W
 .END
