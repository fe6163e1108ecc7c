; ARGS: -cpu KQ51339 -rp main.asm
; EXIT: 2
// A label, with or without a colon, is ignored on the directives that do
// not take one, and defined on data directives, instructions and debug
// directives; the second definitions at the end show which were made.
A1: .SECTION c1, CODE       ; WARNING 545: Label ignored : A1
A2 .SECTION c2, CODE        ; WARNING 545: Label ignored : A2
B1: .ORG 0                  ; WARNING 545: Label ignored : B1
B2 .ALIGN 2                 ; WARNING 545: Label ignored : B2
B3: .SKIP 1                 ; WARNING 545: Label ignored : B3
D1: .EXPORT A1              ; WARNING 545: Label ignored : D1
D2 .IMPORT X1               ; WARNING 545: Label ignored : D2
D3: .GLOBAL G               ; WARNING 545: Label ignored : D3
E1: .DATA 1
E2 .BYTE 1
E3: .RES 1
E4 .SDATA "a"
F1: .DEBUG ON               ; WARNING 545: Label ignored : F1
F2 .PROGRAM p               ; WARNING 545: Label ignored : F2
F3: .LIBRARY "l"            ; WARNING 545: Label ignored : F3
F4 .TITLE t                 ; WARNING 545: Label ignored : F4
F5: .HEADING h              ; WARNING 545: Label ignored : F5
F6 .SUBHEADING s            ; WARNING 545: Label ignored : F6
F7: .FORM LIN=60            ; WARNING 545: Label ignored : F7
F8 .LIST ON                 ; WARNING 545: Label ignored : F8
F9: .PAGE                   ; WARNING 545: Label ignored : F9
G1 .SPACE 1                 ; WARNING 545: Label ignored : G1
G2: .REG_PASS               ; WARNING 545: Label ignored : G2
H1 .ASSIGNBANK DTB:c2       ; WARNING 545: Label ignored : H1
I1: NOP
I2 NOP
J1: ._LINE 5
J2 ._LINE 5
A1:
A2:
B1:
B2:
B3:
D1:
D2:
D3:
E1:                         ; ERROR 525: Symbol already defined : E1
E2:                         ; ERROR 525: Symbol already defined : E2
E3:                         ; ERROR 525: Symbol already defined : E3
E4:                         ; ERROR 525: Symbol already defined : E4
F1:
F2:
F3:
F4:
F5:
F6:
F7:
F8:
F9:
G1:
G2:
H1:
I1:                         ; ERROR 525: Symbol already defined : I1
I2:                         ; ERROR 525: Symbol already defined : I2
J1:                         ; ERROR 525: Symbol already defined : J1
J2:                         ; ERROR 525: Symbol already defined : J2
 .END
