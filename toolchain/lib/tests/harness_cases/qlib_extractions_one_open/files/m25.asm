        .PROGRAM m25
        .EXPORT f25
        .SECTION CODE,CODE
f25:     RETP
        .END
