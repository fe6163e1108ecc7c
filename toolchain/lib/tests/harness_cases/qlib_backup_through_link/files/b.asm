        .PROGRAM b
        .EXPORT fb
        .SECTION CODE,CODE
fb:     RETP
        .END
