        .PROGRAM m28
        .EXPORT f28
        .SECTION CODE,CODE
f28:     RETP
        .END
