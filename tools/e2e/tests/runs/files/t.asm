; ARGS(a): # -cpu KQ51339 t.asm
; EXIT(a): 2
; ARGS(b): # -cpu KQ51339 t.asm
; EXIT(b): 0
; A note of run a alone: run b, which gives the same diagnostic, fails.
 .SECTION C, CODE
 MOV A, #300            ; ERROR(a) 541
 .END
