        .PROGRAM m27
        .EXPORT f27
        .SECTION CODE,CODE
f27:     RETP
        .END
