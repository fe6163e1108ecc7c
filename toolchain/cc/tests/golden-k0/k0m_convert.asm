	.PROGRAM	k0m_convert
	.LIBRARY	"lib513s.lib"

	.SECTION	DATA, DATA, ALIGN=2

	.ALIGN	2
	.GLOBAL	_ul
_ul:
	.RES.B	4

	.ALIGN	2
	.GLOBAL	_l
_l:
	.RES.B	4

	.ALIGN	2
	.GLOBAL	_u
_u:
	.RES.B	2

	.ALIGN	2
	.GLOBAL	_i
_i:
	.RES.B	2
	.GLOBAL	_uc
_uc:
	.RES.B	1
	.GLOBAL	_c
_c:
	.RES.B	1
	.GLOBAL	DIVW
	.GLOBAL	MODW
	.GLOBAL	MULL

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_narrow
_narrow:
	LINK	#0
	MOVW	A, _i
	MOV	_c, A
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_widen
_widen:
	LINK	#0
	MOV	A, _c
	ZEXTW
	MOVL	_l, A
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_uwiden
_uwiden:
	LINK	#0
	MOV	A, _uc
	ZEXTW
	MOVL	_ul, A
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_mask
_mask:
	LINK	#0
	MOV	A, _i
	MOVW	_u, A
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_mul
_mul:
	LINK	#0
	MOVL	A, @RW3+8
	MOVL	RL2, A
	MOVL	A, @RW3+4
	CALLP	MULL
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_div
_div:
	LINK	#0
	PUSHW	(RW0)
	MOVW	A, @RW3+4
	MOVW	A, @RW3+6
	CALLP	DIVW
	MOVW	RW0, A
	MOVW	A, @RW3+4
	MOVW	A, @RW3+6
	CALLP	MODW
	ADDW	A, RW0
	POPW	(RW0)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_call
_call:
	LINK	#0
	CALL	_narrow
	MOVW	A, @RW3+4
	ADDW	A, _i
	UNLINK
	RET
	.END
