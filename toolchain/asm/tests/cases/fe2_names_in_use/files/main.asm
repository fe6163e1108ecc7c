; ARGS: -cpu KQ51339 main.asm
; EXIT: 2
// Names shared by labels, register lists, registers, operator words,
// sections and declarations.
 .SECTION C, CODE
PAIR .REG (RW0, RW1)
ONE .REG (RW2)
PAIR: NOP                   ; ERROR 525: Symbol already defined : PAIR
ONE NOP                     ; ERROR 525: Symbol already defined : ONE
rw0: NOP                    ; ERROR 537: Reserved word in label field : rw0
Sp NOP                      ; ERROR 537: Reserved word in label field : Sp
dtb: NOP                    ; ERROR 537: Reserved word in label field : dtb
page: NOP                   ; ERROR 537: Reserved word in label field : page
PC: NOP
X: NOP
 .SECTION X, DATA           ; ERROR 525: Symbol already defined : X
 .SECTION Y, CODE
Y: NOP                      ; ERROR 525: Symbol already defined : Y
Y .EQU 1                    ; ERROR 525: Symbol already defined : Y
 .GLOBAL G
 .SECTION G                 ; ERROR 525: Symbol already defined : G
 .EXPORT Y                  ; ERROR 526: Symbol cannot be declared by .EXPORT, .IMPORT or .GLOBAL : Y
 .SECTION PAIR              ; ERROR 525: Symbol already defined : PAIR
// A list of one register stands for that register.
 MOVW A, ONE
 MOVW ONE, A
 PUSHW (PAIR, ONE)
 PUSHW ONE                  ; ERROR 543: Register of invalid group (in operand 1)
 .END
