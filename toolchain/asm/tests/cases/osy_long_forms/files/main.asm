; ARGS: # -cpu KQ51339 -l main.asm
; EXIT: 2
// Long pseudo-branches in the pass after the size decisions: the compare
// of a number (byte, word, out of range), the count-down of a register,
// the branch over the jump and the jump to a label behind, in an absolute
// and a relocatable section, take their lengths without being encoded
// there; compares of a label's value, a move with a bank prefix, jumps to
// a label ahead and to an import are encoded as before. The labels after
// them, short branches back over them and ahead at the edge of its range,
// and the data of their distances show any byte more or less.
 .IMPORT EXT
 .SECTION ABS, CODE, LOCATE=0x2000
TOP:
 .SKIP 130
A1:
 CBNE16 A,#5,TOP
 CWBNE16 A,#-1,TOP
 CWBNE16 @RW2+4,#0x1234,TOP
 CBNE16 ADB:@RW0+4,#7,TOP
 CBNE16 A,#300,TOP
 CWBNE16 RW3,#A1,TOP
 DBNZ16 R0,TOP
 BNE16 TOP
 SBBS16 0x1234:1,TOP
 BLT16 AHEAD
 BNE16 EXT
A2:
 BEQ A1
 .DATA.W A2-A1, AHEAD-A1
 .SKIP 130
AHEAD:
 NOP
 .SECTION REL, CODE
RTOP:
 .SKIP 130
Q1:
 CBNE16 A,#0x80,RTOP
 CWBNE16 A,#0x12345,RTOP
 DWBNZ16 RW2,RTOP
 BC16 RTOP
 BRA16 RTOP
Q2:
 BNE Q1
 BEQ Q0
 .DATA.W Q2-Q1
 .SKIP 125
Q0:
 NOP
 .END
