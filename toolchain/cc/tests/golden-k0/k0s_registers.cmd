chip KQ51254
args -zbe=stack=k0s_registers.stk
# An asm statement with a register operand marks the unit: the listing's
# first line starts with "!".
