; ARGS: # -cpu KQ51339 -l main.asm
; EXIT: 0
// The code of every instruction length from 1 to 8 bytes, each copied
// from the encoding buffer into its own room: a byte more or less, or a
// byte of the neighbour, shows in the listing and in the object. Each
// length once with a value known at once and once with a label ahead,
// whose statement is encoded again.
 .SECTION CODE0, CODE
TOP:
 NOP
 MOV A,#0x12
 MOVW A,#0x1234
 MOVW A,@RW1+0x1234
 MOVL A,#0x12345678
 CBNE @RW1+0x1234,#0x56,TOP
 CWBNE @RW1+0x1234,#0x5678,TOP
 CWBNE DTB:@RW2+0x1234,#0x5678,TOP
 MOV A,#AHEAD-TOP
 MOVW A,#AHEAD-TOP
 MOVW A,@RW1+(AHEAD-TOP)
 MOVL A,#AHEAD
 CBNE @RW1+0x1234,#0x56,AHEAD
 CWBNE @RW1+0x1234,#0x5678,AHEAD
 CWBNE DTB:@RW2+0x1234,#0x5678,AHEAD
 MOVW A,ADB:V0
AHEAD:
 RET
 .SECTION DATA0, DATA
V0: .RES.W 4
 .END
