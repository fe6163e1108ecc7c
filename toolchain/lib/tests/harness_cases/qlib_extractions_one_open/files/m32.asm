        .PROGRAM m32
        .EXPORT f32
        .SECTION CODE,CODE
f32:     RETP
        .END
