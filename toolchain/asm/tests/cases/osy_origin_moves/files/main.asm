; ARGS: # -cpu KQ51548 -l -lsline ON main.asm
; EXIT: 0
// A .ORG to $ + n moves with the layout like a .SKIP: T's BRA16 is short,
// so U lies 129 bytes behind the end of the second BRA16, which is long.
// A .ORG to a label of the section leaves the layout to the final pass:
// every branch of that section is long.
 .SECTION C, CODE, LOCATE=0x1000
T: BRA16 T                  ; => 60 FE
 .ORG $+10
U:
 .ORG 0x108B
 BRA16 U                    ; => 62 0C 10
 .SECTION D, CODE, LOCATE=0x2000
V: BRA16 W                  ; => 62 03 20
W:
 .ORG V+8
 BRA16 W                    ; => 62 03 20
 .END
