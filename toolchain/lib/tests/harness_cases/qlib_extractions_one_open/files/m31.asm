        .PROGRAM m31
        .EXPORT f31
        .SECTION CODE,CODE
f31:     RETP
        .END
