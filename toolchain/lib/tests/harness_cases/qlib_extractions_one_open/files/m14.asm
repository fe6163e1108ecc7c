        .PROGRAM m14
        .EXPORT f14
        .SECTION CODE,CODE
f14:     RETP
        .END
