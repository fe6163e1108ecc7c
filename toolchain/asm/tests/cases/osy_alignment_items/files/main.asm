// The label of an aligned data line, an .ALIGN and an .ORG between
// branches and their targets: each branch is short and reaches the place
// its target has once the sizes are decided (W after the padding byte).
 .SECTION C, CODE, LOCATE=0x1000
 BRA16 W
 NOP
W: .DATA.W 0x1234
 BRA16 ALN
 .ALIGN 8
ALN:
 BRA16 ORG1
 .ORG 0x1080
ORG1:
 BRA16 W
 .END
