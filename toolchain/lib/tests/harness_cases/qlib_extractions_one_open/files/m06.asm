        .PROGRAM m06
        .EXPORT f06
        .SECTION CODE,CODE
f06:     RETP
        .END
