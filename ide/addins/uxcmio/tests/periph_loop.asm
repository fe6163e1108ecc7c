; Reads the sample peripheral's counter word and writes it to its port,
; for ever: the port's last value is the number of the peripheral's timer
; periods passed when it was read.
        .PROGRAM periph_loop
        .SECTION CODE, CODE, LOCATE=0xFF8000
start:  MOVW    A,0x300
        MOVW    0x302,A
        BRA     start
        .SECTION VECT, CONST, LOCATE=0xFFFFDC
        .DATA.L start
        .END start
