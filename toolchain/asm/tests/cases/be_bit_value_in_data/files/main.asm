; ARGS: # -cpu KQ51339 main.asm
; EXIT: 2
// A bit value where byte data needs a byte value is an error; bit data
// and .EQU take it, BITADR makes a byte address of it.
 .SECTION D1, DATA
B .EQU 0x20:3
 .DATA.W 0x20:3, B, BITADR B, 5 ; ERROR 516: Syntax error in expression (in operand 1) ; ERROR 516: Syntax error in expression (in operand 2)
 .DATA.I B                  ; WARNING 541: Value out of range (in operand 1)
 .DATAB.B 2, B              ; ERROR 516: Syntax error in expression (in operand 2)
 .DATA.W L                  ; ERROR 516: Syntax error in expression (in operand 1)
L .EQU 1:1
 .END
