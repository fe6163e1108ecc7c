; The reset vector: the address of start (offset, bank) and the mode
; byte, at the top of bank FF.
        .PROGRAM vectors
        .IMPORT  start

        .SECTION RESET, CONST, LOCATE=0FFFFDCH
        .DATA.E  start
        .DATA.B  0
        .END
