        .PROGRAM m35
        .EXPORT f35
        .SECTION CODE,CODE
f35:     RETP
        .END
