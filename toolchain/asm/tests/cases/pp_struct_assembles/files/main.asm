	.PROGRAM main
	.SECTION CODE, CODE, LOCATE=0x1000
	.if (A == #1)
	  NOP
	.else
	  NOP
	.endif
	.for.w (A = #0, < #3, #1)
	.endf
	.while (<Z>)
	.break
	.endw
	.END
