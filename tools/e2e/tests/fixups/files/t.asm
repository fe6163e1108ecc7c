; ARGS: # -cpu KQ51339 -l -lsline ON t.asm
; EXIT: 0
; A wrong expression, a wrong layout, an item without its note, a note
; without its item, a note on a statement without bytes noted, and a
; byte a field fills in part taken for one it fills whole.
 .IMPORT EXT
 .SECTION C, CODE
 MOVW A, #EXT+4         ; => 4A R R
;   R: word, EXT+2
 MOV A, #EXT            ; => 42 R
;   R: word, EXT
 MOVW A, #EXT           ; => 4A R R
 NOP                    ; => 00
;   R: word, EXT
 MOVN A, #EXT           ; => R
;   R: low 4 bits, EXT
 .DATA.B 1
;   R: byte, EXT
 .END
