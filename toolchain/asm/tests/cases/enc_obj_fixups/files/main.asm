// Instruction fields the linker completes: addresses, displacements,
// immediates, a near jump and a branch in the code bank, a nibble, a
// direct address's low byte, and a bit instruction's number and address,
// also of a bit label plus a number of bits.
 .IMPORT EXT, FLAG
 .SECTION D, DIR
VAR: .RES.B 2
// BIT lies in the byte of the bit before it, so the byte is noted on BIT.
 .DATA.I 1
BIT:                        ; => 01
 .SECTION C, CODE
TOP:
 MOVW A, EXT                ; => 5A R R
                            ;   R: word, EXT
 MOVW A, @RW1+EXT           ; => 73 99 R R
                            ;   R: word signed, EXT
 MOVW RW2, #EXT+4           ; => AA R R
                            ;   R: word, EXT+4
 JMP EXT                    ; => 62 R R
                            ;   R: word same-bank, EXT
 BRA EXT                    ; => 60 R
                            ;   R: byte signed same-bank, EXT-(SEC(C)+0xD)-2
 MOVN A, #EXT               ; => D0
                            ;   R: low 4 bits, EXT
 MOV A, S:VAR               ; => 40 R
                            ;   R: byte, (SEC(D)+0)&0xFF
 SETB I:FLAG                ; => 6C 60 R
                            ;   R: low 3 bits, BITPOS(FLAG)
                            ;   R: byte, BITADR(FLAG)
 BBC BIT, TOP               ; => 6C 98 R R E6
                            ;   R: low 3 bits, BITPOS(SEC(D)+BITADDR(2,1))
                            ;   R: word, BITADR(SEC(D)+BITADDR(2,1))
 SETB BIT+9                 ; => 6C 78 R R
                            ;   R: low 3 bits, BITPOS(SEC(D)+BITADDR(3,2))
                            ;   R: word, BITADR(SEC(D)+BITADDR(3,2))
 CALLP TOP                  ; => 65 R R R
                            ;   R: 3 bytes, SEC(C)+0
 .END
