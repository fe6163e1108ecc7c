// Names shared by labels, register lists, registers, operator words,
// sections and declarations.
 .SECTION C, CODE
PAIR .REG (RW0, RW1)
ONE .REG (RW2)
PAIR: NOP
ONE NOP
rw0: NOP
Sp NOP
dtb: NOP
page: NOP
PC: NOP
X: NOP
 .SECTION X, DATA
 .SECTION Y, CODE
Y: NOP
Y .EQU 1
 .GLOBAL G
 .SECTION G
 .EXPORT Y
 .SECTION PAIR
// A list of one register stands for that register.
 MOVW A, ONE
 MOVW ONE, A
 PUSHW (PAIR, ONE)
 PUSHW ONE
 .END
