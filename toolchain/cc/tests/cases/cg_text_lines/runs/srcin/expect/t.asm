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
;;;;	   if (x)
;;;;	     y = 3;
;;;;	   x = y + 1; /* a comment that makes this line longer than sixty-nine
L_3:
;;;;	   x = y + 1; /* a comment that makes this line longer than sixty-nine
;;;;	   y = 4;     /* xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
;;;;	 }
	UNLINK
	RET
	.END
