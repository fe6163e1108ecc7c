        .PROGRAM m04
        .EXPORT f04
        .SECTION CODE,CODE
f04:     RETP
        .END
