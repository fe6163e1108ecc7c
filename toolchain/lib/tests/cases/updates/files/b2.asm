        .PROGRAM b
        .EXPORT fb, fb2
        .IMPORT nowhere
        .SECTION CODE,CODE
fb:
fb2:    CALLP   nowhere
        .END
