        .PROGRAM m09
        .EXPORT f09
        .SECTION CODE,CODE
f09:     RETP
        .END
