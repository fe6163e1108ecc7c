// A .REG list holds word registers only; a failed list names no register.
L1 .REG (RW0, RW2-RW4)
L1 .REG (RW5)
L2 .REG (R0)
L3 .REG
L4 .REG RW0
L5 .REG (RW1) junk
L6 .REG (L1, RW7)
L7 .REG (R1) junk
 .END
