// The listing the absolute lists rewrite: relocatable code and data, an
// absolute section, a dummy section and a structure body (no sections of
// the object), and a section met again.
        .PROGRAM progA
        .IMPORT EXTV
        .EXPORT START, TBL
RL      .REG (RW0, RW2)
        .SECTION CODE1, CODE
START:  NOP
        MOVW A, #EXTV
        MOVW A, #TBL
        BRA START
        .ALIGN 4
L2:     NOP
        .SECTION DAT1, DATA, ALIGN=2
TBL:    .DATA.W START, 0x1234
        .DATA.B 1, 2, 3
        .RES.B 3
        .SECTION ABSC, CODE, LOCATE=0x2000
ABS1:   .DATA.W TBL
        MOVW A, #TBL
        .SECTION DUMS, DUMMY
D1:     .RES.B 2
ST      .STRUCT
M1:     .DATA.B 0
ST      .ENDS
        .SECTION CODE1
        NOP
        .END
