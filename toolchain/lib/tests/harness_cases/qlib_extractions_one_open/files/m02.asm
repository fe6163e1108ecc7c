        .PROGRAM m02
        .EXPORT f02
        .SECTION CODE,CODE
f02:     RETP
        .END
