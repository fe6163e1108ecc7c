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
;;;;	 int x, y; void f(void) { x = 1; y = 2;
	MOVN	A, #1
	MOVW	_x, A
	MOVN	A, #2
	MOVW	_y, A
;;;;	   if (x)
	MOVW	A, _x
	BEQ	L_3
;;;;	     y = 3;
	MOVN	A, #3
	MOVW	_y, A
;;;;	   x = y + 1; /* a comment that makes this line longer than sixty-nine
L_3:
;;;;	   x = y + 1; /* a comment that makes this line longer than sixty-nine
	MOVW	A, _y
	MOVN	A, #1
	ADDW	A
	MOVW	_x, A
;;;;	   y = 4;     /* xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
	MOVN	A, #4
	MOVW	_y, A
;;;;	 }
	UNLINK
	RET
	.END
