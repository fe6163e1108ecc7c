        .PROGRAM m11
        .EXPORT f11
        .SECTION CODE,CODE
f11:     RETP
        .END
