// A label, with or without a colon, is ignored on the directives that do
// not take one, and defined on data directives, instructions and debug
// directives; the second definitions at the end show which were made.
A1: .SECTION c1, CODE
A2 .SECTION c2, CODE
B1: .ORG 0
B2 .ALIGN 2
B3: .SKIP 1
D1: .EXPORT A1
D2 .IMPORT X1
D3: .GLOBAL G
E1: .DATA 1
E2 .BYTE 1
E3: .RES 1
E4 .SDATA "a"
F1: .DEBUG ON
F2 .PROGRAM p
F3: .LIBRARY "l"
F4 .TITLE t
F5: .HEADING h
F6 .SUBHEADING s
F7: .FORM LIN=60
F8 .LIST ON
F9: .PAGE
G1 .SPACE 1
G2: .REG_PASS
H1 .ASSIGNBANK DTB:c2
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
E1:
E2:
E3:
E4:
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
I1:
I2:
J1:
J2:
 .END
