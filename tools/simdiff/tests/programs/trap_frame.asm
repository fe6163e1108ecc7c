; An undefined code (0x0D) traps through the vector at 0xFFFFD4; with
; SSP = 0x0190 and RP = 0 its frame fills RW2-RW7, PS (and its bit 7)
; among them.
        .PROGRAM trap_frame
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start, done
start:  .DATA.B 0DH
        .SECTION HANDLER, CODE, LOCATE=0xFF0100
done:   BRA     done
        .SECTION VECTOR, CONST, LOCATE=0xFFFFD4
        .DATA.L 0FF0100H
