	.PROGRAM	t
	.LIBRARY	"lib482s.lib"
	.GLOBAL	_g

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_f
_f:
	LINK	#0
	ADDSP	#-300
	MOVEA	A, @RW3+-300
	PUSHW	A
	CALL	_g
	POPW	AH
	UNLINK
	RET
	.END
