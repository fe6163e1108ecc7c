; ARGS: # -cpu KQ51339 -@bra_opt_mode 0 -l -lsline ON main.asm
; EXIT: 0
// Mode 0 with an alignment between branches and targets: every branch
// takes its short form, and each reaches (L2's BEQ to L6 by 123 bytes,
// CBNE to L4 across the .ALIGN 2, which pads one byte).
 .SECTION C, CODE, LOCATE=0x1000
L0:
 .SKIP 1
L1:
 BEQ16 L0                   ; => F0 FD
 .SKIP 38
L2:
 BEQ16 L6                   ; => F0 7B
 .SKIP 7
L3:
 CBNE16 A,#1, L4            ; => 2A 01 44
 .ALIGN 2
 .SKIP 67
L4:
 SBBS16 0x1234:1, L0        ; => 6C F9 34 12 82
 .SKIP 9
L5:
 SBBS16 0x1234:1, L6        ; => 6C F9 34 12 1A
 .SKIP 26
L6:
 .END
