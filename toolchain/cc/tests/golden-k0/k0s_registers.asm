	.PROGRAM	k0s_registers
	.LIBRARY	"lib513s.lib"

	.SECTION	DATA, DATA, ALIGN=2

	.ALIGN	2
	.GLOBAL	_level
_level:
	.RES.B	2

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_raise
_raise:
	LINK	#0
	MOVW	A, _level
	MOVW RW4,A
	UNLINK
	RET
	.END
