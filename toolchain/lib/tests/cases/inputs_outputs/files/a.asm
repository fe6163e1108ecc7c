        .PROGRAM a
        .EXPORT fa, ga
        .IMPORT fb
        .SECTION CODE,CODE
fa:
        CALLP   fb
ga:     RETP
        .END
