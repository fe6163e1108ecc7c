        .PROGRAM m12
        .EXPORT f12
        .SECTION CODE,CODE
f12:     RETP
        .END
