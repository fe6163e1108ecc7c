// Mode 0: L2's BEQ16 as BEQ would shift the rest down by 3 while the
// .ALIGN 2 then pads one byte: L6 lies 128 past its end, so it stays long.
 .SECTION C, CODE, LOCATE=0x1000
L0:
 .SKIP 1
L1:
 BEQ16 L0
 .SKIP 38
L2:
 BEQ16 L6
 .SKIP 7
L3:
 CBNE16 A,#1, L4
 .ALIGN 2
 .SKIP 67
L4:
 SBBS16 0x1234:1, L0
 .SKIP 9
L5:
 SBBS16 0x1234:1, L6
 .SKIP 26
L6:
 .END
