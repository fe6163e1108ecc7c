; ARGS(w0): -cpu KQ51339 -w 0 -cwno -l -lsline ON main.asm
; EXIT(w0): 0
; ARGS(w2): -cpu KQ51339 -w 2 -cwno -l -lsline ON main.asm
; EXIT(w2): 1
// Under warning level 0 no warning is shown or counted, so -cwno leaves
// the exit code 0; at level 2 the same lines warn and -cwno makes it 1.
 .SECTION C, CODE
L1: .PAGE                   ; WARNING(w2) 545: Label ignored : L1
 NOP extra                  ; => 00 ; WARNING(w2) 535: Extra text ignored : extra
 MOV A, R0, R1              ; => 80 ; WARNING(w2) 617: Too many operands; the rest ignored (in operand 3)
 PUSHW (RW0, RW0)           ; => 4F 01 ; WARNING(w2) 546: Register specified twice in register list : RW0
