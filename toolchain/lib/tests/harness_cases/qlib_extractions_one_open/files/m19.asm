        .PROGRAM m19
        .EXPORT f19
        .SECTION CODE,CODE
f19:     RETP
        .END
