; Outputs whose names come near the file-name limit (255 bytes) are made:
; their work names are cut to fit it.
; ARGS(o): -cpu KQ51339 -o ooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooo.obj a.asm
; EXIT(o): 0
; ARGS(lf): -cpu KQ51339 -lf llllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllll.lst a.asm
; EXIT(lf): 0
; ARGS(Pf): -cpu KQ51339 -Pf ppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppp.as a.asm
; EXIT(Pf): 0
 .SECTION CODE,CODE
 NOP
 .END
