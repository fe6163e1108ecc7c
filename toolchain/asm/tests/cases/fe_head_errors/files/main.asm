; ARGS: # -cpu KQ51339 main.asm
; EXIT: 2
// Errors in the label and operation fields.
L1:                         ; ERROR 502: No current section
L1: nop                     // ERROR 525: Symbol already defined : L1
 , x                        ; ERROR 600: Unknown instruction : ,
L2:, x                      ; ERROR 530: Invalid label field : ,
SIZEOF nop                  ; ERROR 537: Reserved word in label field : SIZEOF
 . 5                        ; ERROR 600: Unknown instruction :
L3: nop
L3                          // ERROR 525: Symbol already defined : L3
