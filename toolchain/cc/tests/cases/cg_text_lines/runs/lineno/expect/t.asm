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
;;;;	 t.c, line 6
;;;;	 t.c, line 7
;;;;	 t.c, line 8
L_3:
;;;;	 t.c, line 8
;;;;	 t.c, line 9
;;;;	 t.c, line 10
	UNLINK
	RET
	.END
