// Under warning level 0 no warning is shown or counted, so -cwno leaves
// the exit code 0.
 .SECTION C, CODE
L1: .PAGE
 NOP extra
 MOV A, R0, R1
 PUSHW (RW0, RW0)
