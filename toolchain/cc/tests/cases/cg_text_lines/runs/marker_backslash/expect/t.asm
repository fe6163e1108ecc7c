	.PROGRAM	u

	.SECTION	DATA, DATA, ALIGN=2

	.ALIGN	2
	.GLOBAL	_x
_x:
	.RES.B	2

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_f
_f:
	LINK	#0
;;;;	 void f(void)
;;;;	   x = 1; /* as the marker names it */
	MOVN	A, #1
	MOVW	_x, A
;;;;	 }
	UNLINK
	RET
	.END
