// Structured-control statements under the three expansion modes.
        .SECTION CODE1, CODE, LOCATE=0x1000
        .if (A == #1)   // EXPOBJ, the default
          NOP
        .else
          NOP
        .endif
        .LIST NOEXP
        .if (A == #2)
          NOP
        .endif
        .LIST EXPOBJ
        .if (A == #3)
        .endif
        .LIST EXP
        .while (<Z>)
          NOP
        .endw
        .END
