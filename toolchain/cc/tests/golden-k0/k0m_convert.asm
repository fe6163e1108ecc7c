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
;-------begin_of_function
	.GLOBAL	_main
_main:
	LINK	#2
	MOVW	_i, #4737
	CALL	_narrow
	CALL	_widen
	MOV	_uc, #200
	CALL	_uwiden
	CALL	_mask
	MOV	A, _c
	CBNE	A, #129, L_16
	MOVW	A, #129
	ZEXTW
	CMPL	A, _l
	BNE	L_16
	MOVW	A, #200
	ZEXTW
	CMPL	A, _ul
	BNE	L_16
	MOVW	A, _u
	CMPW	A, #129
	BEQ	L_17
L_16:
	MOVN	A, #1
	BRA	L_21
L_17:
	MOVN	A, #3
	ZEXTW
	PUSHW	AH
	PUSHW	A
	MOVL	A, #70000
	PUSHW	AH
	PUSHW	A
	CALL	_mul
	ADDSP	#8
	CMPL	A, #210000
	BEQ	L_23
	MOVN	A, #2
	BRA	L_21
L_23:
	MOVN	A, #5
	PUSHW	A
	MOV	A, #17
	PUSHW	A
	CALL	_div
	ADDSP	#4
	MOVN	A, #5
	CMPW	A
	BEQ	L_25
	MOVN	A, #3
	BRA	L_21
L_25:
	MOVN	A, #3
	PUSHW	A
	CALL	_call
	POPW	AH
	CWBNE	A, #4740, L_27
	MOVN	A, #0
	MOVW	@RW3+-2, A
	BRA	L_28
L_27:
	MOVN	A, #4
	MOVW	@RW3+-2, A
L_28:
	MOVW	A, @RW3+-2
L_21:
	UNLINK
	RET
	.END
