        .PROGRAM m33
        .EXPORT f33
        .SECTION CODE,CODE
f33:     RETP
        .END
