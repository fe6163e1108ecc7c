        .PROGRAM m17
        .EXPORT f17
        .SECTION CODE,CODE
f17:     RETP
        .END
