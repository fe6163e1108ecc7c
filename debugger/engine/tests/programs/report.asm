; A counting loop: loop is reached from start and again on every pass.
        .PROGRAM report
        .SECTION CODE, CODE, LOCATE=0xFF8000
        .EXPORT start, loop
start:  MOVW    A,#0            ; FF8000
loop:   INCW    A               ; FF8003
        BRA     loop            ; FF8006
        .END start
