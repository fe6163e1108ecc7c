	.PROGRAM	t

	.SECTION	DATA, DATA, ALIGN=2

	.ALIGN	2
	.GLOBAL	_l
_l:
	.RES.B	4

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
	MOVW	A, @RW3+4
	MOVW	_x, A
	MOVW	A, @RW3+6
	MOVW	_y, A
	MOVW	A, _x
	EXTW
	MOVL	_l, A
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_h
_h:
	LINK	#0
	MOVW	A, _y
	MOVW	_x, A
	UNLINK
	RETI
	.END
