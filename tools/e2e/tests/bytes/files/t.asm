; ARGS: # -cpu KQ51339 -l -lsline ON t.asm
; EXIT: 0
; A wrong byte, a fixup taken for a byte, a statement longer than its
; note, and bytes no note names.
 .IMPORT EXT
 .SECTION C, CODE
 NOP                    ; => 01
 MOVW A, #EXT           ; => 4A 00 00
 MOVW A, #0x1234        ; => 4A 34
 .DATA.B 1, 2
 .END
