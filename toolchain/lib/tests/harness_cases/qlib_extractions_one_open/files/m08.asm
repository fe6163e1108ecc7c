        .PROGRAM m08
        .EXPORT f08
        .SECTION CODE,CODE
f08:     RETP
        .END
