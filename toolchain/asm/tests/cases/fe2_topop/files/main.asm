; ARGS: -cpu KQ51339 -mtopop ON -w 3 main.asm
; EXIT: 2
// First-column operations: a word in column 1 without a colon is the
// operation word, with a colon a label; ".END" in column 1 ends the source.
 .SECTION C, CODE
NOP
FOO 1                       ; ERROR 600: Unknown instruction : FOO
MOV A, RW0                  ; ERROR 543: Register of invalid group (in operand 2)
NOP:
X: NOP
X NOP                       ; ERROR 600: Unknown instruction : X
A                           ; ERROR 600: Unknown instruction : A
RW0: NOP                    ; ERROR 537: Reserved word in label field : RW0
.END
