; The runs of the execution tests: a loop of 10000 passes that ends at
; done, and a loop that reads the input port at 0x20 for ever.
        .PROGRAM runs
        .SECTION CODE, CODE, LOCATE=0xFF8000
        .EXPORT start, pass, done, reads
start:  MOVW    A,#0
pass:   INCW    A
        CMPW    A,#10000
        BNE     pass
done:   BRA     done
reads:  MOV     A,I:0x20
        BRA     reads
        .END start
