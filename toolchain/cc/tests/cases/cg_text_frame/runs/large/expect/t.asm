	.PROGRAM	t
	.GLOBAL	_g
	.GLOBAL	LOADSPB

	.SECTION	CODE_t, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_f
_f:
	LINK	#0
	ADDSP	#-300
	CALLP	LOADSPB
	MOVEA	A, @RW3+-300
	PUSHW	AH
	PUSHW	A
	CALLP	_g
	ADDSP	#4
	UNLINK
	RETP
;-------begin_of_function
_s:
	LINK	#254
	CALLP	LOADSPB
	MOVEA	A, @RW3+-254
	PUSHW	AH
	PUSHW	A
	CALLP	_g
	ADDSP	#4
	UNLINK
	RETP
;-------begin_of_function
	.GLOBAL	_e
_e:
	LINK	#0
	UNLINK
	RETP
	.END
