        .PROGRAM m10
        .EXPORT f10
        .SECTION CODE,CODE
f10:     RETP
        .END
