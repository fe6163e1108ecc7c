        .PROGRAM m05
        .EXPORT f05
        .SECTION CODE,CODE
f05:     RETP
        .END
