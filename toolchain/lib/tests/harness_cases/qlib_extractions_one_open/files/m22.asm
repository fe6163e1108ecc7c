        .PROGRAM m22
        .EXPORT f22
        .SECTION CODE,CODE
f22:     RETP
        .END
