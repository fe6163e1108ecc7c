; ARGS(673): -cpu KQ51673 main.asm
; EXIT(673): 2
; ARGS(782): -cpu KQ5F782 main.asm
; EXIT(782): 2
; ARGS(242): -cpu KQ51242 main.asm
; EXIT(242): 2
; ARGS(254): -cpu KQ51254 main.asm
; EXIT(254): 2
; CBNE16 and CWBNE16 become CBNE and CWBNE (near) or a sequence around
; them (far): with a post-incremented register they are refused where
; those are.
 .SECTION C, CODE
 CBNE16 @RW3+, #5, $+0x10    ; ERROR 629: Invalid operand
 CWBNE16 @RW1+, #5, $+0x10   ; ERROR 629: Invalid operand
 CBNE16 @RW3+, #5, far       ; ERROR 629: Invalid operand
 CBNE16 @RW3, #5, $+0x10
 CWBNE16 @RW1, #5, $+0x10
 CBNE @RW3+, #5, $+0x10      ; ERROR 629: Invalid operand
 .RES.B 0x200
far:
 .END
