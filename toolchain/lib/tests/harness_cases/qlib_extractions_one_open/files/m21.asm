        .PROGRAM m21
        .EXPORT f21
        .SECTION CODE,CODE
f21:     RETP
        .END
