        .PROGRAM m16
        .EXPORT f16
        .SECTION CODE,CODE
f16:     RETP
        .END
