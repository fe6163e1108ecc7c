        .PROGRAM m15
        .EXPORT f15
        .SECTION CODE,CODE
f15:     RETP
        .END
