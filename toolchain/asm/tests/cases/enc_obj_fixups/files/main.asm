// Instruction fields the linker completes: addresses, displacements,
// immediates, a near jump and a branch in the code bank, a nibble, a
// direct address's low byte, and a bit instruction's number and address,
// also of a bit label plus a number of bits.
 .IMPORT EXT, FLAG
 .SECTION D, DIR
VAR: .RES.B 2
 .DATA.I 1
BIT:
 .SECTION C, CODE
TOP:
 MOVW A, EXT
 MOVW A, @RW1+EXT
 MOVW RW2, #EXT+4
 JMP EXT
 BRA EXT
 MOVN A, #EXT
 MOV A, S:VAR
 SETB I:FLAG
 BBC BIT, TOP
 SETB BIT+9
 CALLP TOP
 .END
