        .PROGRAM m38
        .EXPORT f38
        .SECTION CODE,CODE
f38:     RETP
        .END
