	.PROGRAM	t

	.SECTION	DCONST, CONST, ALIGN=2

	.ALIGN	2
	.DATA.H	_taken+0
	.GLOBAL	_eobj

	.SECTION	INIT, DATA, ALIGN=2
	.ALIGN	2
	.GLOBAL	_ptr
_ptr:
	.RES.H	1
	.GLOBAL	_called
	.GLOBAL	_taken

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_defined
_defined:
	LINK	#0
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_f
_f:
	LINK	#0
	CALL	_called
	CALL	_defined
	UNLINK
	RET
	.END
