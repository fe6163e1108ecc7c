	.PROGRAM	k0m_pointer
	.LIBRARY	"lib513s.lib"

	.SECTION	DATA, DATA, ALIGN=2

	.ALIGN	2
	.GLOBAL	_st
_st:
	.RES.B	4

	.ALIGN	2
	.GLOBAL	_p
_p:
	.RES.B	2

	.ALIGN	2
	.GLOBAL	_a
_a:
	.RES.B	20

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_get
_get:
	LINK	#0
	MOVW	A, @RW3+4
	LSLW	A
	ADDW	A, #_a
	MOVW	A, @A
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_put
_put:
	LINK	#0
	PUSHW	(RW0)
	MOVW	A, @RW3+4
	LSLW	A
	ADDW	A, #_a
	MOVW	RW0, A
	MOVW	A, @RW3+6
	MOVW	@RW0, A
	POPW	(RW0)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_deref
_deref:
	LINK	#0
	MOVW	A, _p
	MOVW	A, @A
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_store
_store:
	LINK	#0
	MOVW	A, @RW3+4
	MOVW	A, _p
	MOVW	@AL, AH
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_field
_field:
	LINK	#0
	PUSHW	(RW0)
	MOVW	RW0, @RW3+4
	MOVW	A, @RW0+2
	POPW	(RW0)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_bump
_bump:
	LINK	#0
	INCW	_st+2
	UNLINK
	RET
	.END
