        .PROGRAM m13
        .EXPORT f13
        .SECTION CODE,CODE
f13:     RETP
        .END
