        .PROGRAM m29
        .EXPORT f29
        .SECTION CODE,CODE
f29:     RETP
        .END
