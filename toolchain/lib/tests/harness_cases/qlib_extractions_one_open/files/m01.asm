        .PROGRAM m01
        .EXPORT f01
        .SECTION CODE,CODE
f01:     RETP
        .END
