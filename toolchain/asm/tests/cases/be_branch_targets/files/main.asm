; ARGS: # -cpu KQ51339 -l main.asm
; EXIT: 0
// Branch targets of every kind the encoders meet: labels behind and
// ahead, in this section, in another code section, in a data section,
// in sections assigned a bank, imported ones and $. Each target's
// descriptor is filled without evaluating it; its expression, its field
// and whether the back end gave it directly (the expanded pseudo-branches)
// show in the displacements and in the relocation items.
 .IMPORT XT
 .SECTION DATA1, DATA
VADB: .RES.W 1
 .SECTION CODE2, CODE
FAR:
 RET
 .ASSIGNBANK ADB:DATA1
 .ASSIGNBANK PCB:CODE2
 .SECTION CODE0, CODE
BACK:
 NOP
 BRA BACK
 BNE AHEAD
 BEQ $
 BRA $+4
 BC OTHER
 BLT VDATA
 BGT XT
 BNE VADB
 BRA FAR
 CBNE A,#0x12,BACK
 CBNE A,#0x12,VADB
 CBNE A,#0x12,FAR
 CBNE DTB:@RW1+2,#0x34,AHEAD
 CWBNE ADB:@RW2+0x1234,#0x5678,OTHER
 DBNZ R1,BACK
 DBNZ R1,VADB
 BRA16 AHEAD
 BNE16 OTHER
 BEQ16 XT
 BNE16 VADB
AHEAD:
 RET
 .SECTION CODE1, CODE
OTHER:
 BRA OTHER
 BNE BACK
 RET
 .SECTION DATA0, DATA
VDATA: .RES.W 4
 .END
