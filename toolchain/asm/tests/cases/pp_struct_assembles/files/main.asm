; ARGS: # -cpu KQ51339 -l -lsline ON main.asm
; EXIT: 0
	.PROGRAM main
	.SECTION CODE, CODE, LOCATE=0x1000
	.if (A == #1)
; => 33 01 F1 03
	  NOP ; => 00
	.else
; => 60 01
	  NOP ; => 00
	.endif
	.for.w (A = #0, < #3, #1)
; => 4A 00 00 60 03
	.endf
; => 38 01 00 3B 03 00 FA F8
	.while (<Z>)
; => 60 02
	.break
; => 60 02
	.endw
; => F0 FC
	.END
