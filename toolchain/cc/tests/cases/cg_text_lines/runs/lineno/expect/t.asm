	.PROGRAM	t

	.SECTION	DATA, DATA, ALIGN=2

	.ALIGN	2
	.GLOBAL	_y
_y:
	.RES.B	2

	.ALIGN	2
	.GLOBAL	_x
_x:
	.RES.B	2

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_f
_f:
	LINK	#0
;;;;	 t.c, line 5
	MOVN	A, #1
	MOVW	_x, A
	MOVN	A, #2
	MOVW	_y, A
;;;;	 t.c, line 6
	MOVW	A, _x
	BEQ	L_3
;;;;	 t.c, line 7
	MOVN	A, #3
	MOVW	_y, A
;;;;	 t.c, line 8
L_3:
;;;;	 t.c, line 8
	MOVW	A, _y
	MOVN	A, #1
	ADDW	A
	MOVW	_x, A
;;;;	 t.c, line 9
	MOVN	A, #4
	MOVW	_y, A
;;;;	 t.c, line 10
	UNLINK
	RET
	.END
