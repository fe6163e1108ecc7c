        .PROGRAM m37
        .EXPORT f37
        .SECTION CODE,CODE
f37:     RETP
        .END
