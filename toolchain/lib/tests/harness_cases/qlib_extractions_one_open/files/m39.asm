        .PROGRAM m39
        .EXPORT f39
        .SECTION CODE,CODE
f39:     RETP
        .END
