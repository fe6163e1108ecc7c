        .PROGRAM m00
        .EXPORT f00
        .SECTION CODE,CODE
f00:     RETP
        .END
