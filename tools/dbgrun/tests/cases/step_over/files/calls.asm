; A call and a vector call, each to a routine that writes a word.
        .PROGRAM calls
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .GLOBAL start
start:  CALL    sub             ; FF0000
after1: CALLV   #3              ; FF0003
after2: MOVW    A,0x1000        ; FF0004
spin:   BRA     spin            ; FF0007
sub:    MOVW    A,#0x1111       ; FF0009
        MOVW    0x1000,A        ; FF000C
inner:  NOP                     ; FF000F
        RET                     ; FF0010
sub3:   MOVW    A,#0x3333       ; FF0011
        MOVW    0x1002,A        ; FF0014
        RET                     ; FF0017
        ; The vector of CALLV #3, in the program bank.
        .SECTION VECT, CONST, LOCATE=0xFFFFF8
        .DATA.W sub3
        .END start
