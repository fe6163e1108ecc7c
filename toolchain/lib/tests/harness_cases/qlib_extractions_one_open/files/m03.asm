        .PROGRAM m03
        .EXPORT f03
        .SECTION CODE,CODE
f03:     RETP
        .END
