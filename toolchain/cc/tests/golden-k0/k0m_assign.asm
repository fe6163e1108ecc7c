	.PROGRAM	k0m_assign
	.LIBRARY	"lib513s.lib"

	.SECTION	DATA, DATA, ALIGN=2

	.ALIGN	2
	.GLOBAL	_y
_y:
	.RES.B	2

	.ALIGN	2
	.GLOBAL	_x
_x:
	.RES.B	2
	.GLOBAL	_sc
_sc:
	.RES.B	1

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_add
_add:
	LINK	#0
	MOVW	A, _y
	ADDW	_x, A
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_and
_and:
	LINK	#0
	MOVW	A, _y
	ANDW	_x, A
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_neg
_neg:
	LINK	#0
	NEGW	_x
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_inv
_inv:
	LINK	#0
	NOTW	_x
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_addc
_addc:
	LINK	#0
	MOV	A, #20
	ADD	_sc, A
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_sum
_sum:
	LINK	#2
	MOVW	A, @RW3+4
	ADDW	A, @RW3+6
	MOVW	@RW3+-2, A
	MOVN	A, #3
	MULUW	A, @RW3+-2
	UNLINK
	RET
	.END
