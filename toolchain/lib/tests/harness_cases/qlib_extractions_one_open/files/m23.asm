        .PROGRAM m23
        .EXPORT f23
        .SECTION CODE,CODE
f23:     RETP
        .END
