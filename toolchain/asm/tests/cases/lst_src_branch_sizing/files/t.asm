// Branch sizing: a BRA16 that reaches its target in a short branch is
// listed twice, as written and as the instruction it became.
        .SECTION CODE1, CODE
        BRA16 near
        NOP
near:   NOP
back:   BRA16 far
        .RES.B 200
far:    BRA16 back
        .END
