        .PROGRAM m07
        .EXPORT f07
        .SECTION CODE,CODE
f07:     RETP
        .END
