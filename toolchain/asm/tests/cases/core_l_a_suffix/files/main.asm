; ARGS(suffix): -cpu KQ51247A -l -lsline ON main.asm
; EXIT(suffix): 0
; ARGS(plain): -cpu KQ51242 -l -lsline ON main.asm
; EXIT(plain): 0
; An L chip with the A suffix reads @A correctly: no warning (the same
; chip without the suffix warns), and the same bytes.
 .SECTION C, CODE
 MOV A, @A                  ; => 6F 05 ; WARNING(plain) 999
 MOVW @AL, AH               ; => 6F 1D ; WARNING(plain) 999
 .END
