// Far pseudo-branches written against $: the $ is the pseudo-branch's own
// address also in the statements of the long form that stand after its
// start: each JMP goes to its pseudo-branch's address less 0x100, and the
// compare of CWBNE16 takes that statement's address, 0x1220.
 .SECTION C, CODE, LOCATE=0x1000
 .SKIP 0x200
 BEQ16 $-0x100
 CBNE16 @RW2+4,#7,$-0x100
 SBBS16 0x1234:3,$-0x100
 DBNZ16 R0,$-0x100
 CWBNE16 A,#$,$-0x100
 .END
