        .PROGRAM m18
        .EXPORT f18
        .SECTION CODE,CODE
f18:     RETP
        .END
