; ARGS: # -cpu KQ51548 -l -lsline ON main.asm
; EXIT: 0
// Far pseudo-branches written against $: the $ is the pseudo-branch's own
// address also in the statements of the long form that stand after its
// start: each JMP goes to its pseudo-branch's address less 0x100, and the
// compare of CWBNE16 takes that statement's address, 0x1220.
 .SECTION C, CODE, LOCATE=0x1000
 .SKIP 0x200
 BEQ16 $-0x100              ; => F1 03 62 00 11
 CBNE16 @RW2+4,#7,$-0x100   ; => 72 92 04 33 07 F0 03 62 05 11
 SBBS16 0x1234:3,$-0x100    ; => 6C FB 34 12 02 60 03 62 0F 11
 DBNZ16 R0,$-0x100          ; => 72 60 F0 03 62 19 11
 CWBNE16 A,#$,$-0x100       ; => 3B 20 12 F0 03 62 20 11
 .END
