        .PROGRAM m20
        .EXPORT f20
        .SECTION CODE,CODE
f20:     RETP
        .END
