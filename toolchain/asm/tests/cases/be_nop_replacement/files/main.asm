// An instruction that cannot be encoded is reported once and assembles as
// NOP, also when its operand names a later label.
 .SECTION S, CODE
 MOV PCB, #L
 ADD A, A
 MOVW A, #1
L: NOP
 .END L
