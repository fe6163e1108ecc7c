	.PROGRAM	k0f_long_branch
	.LIBRARY	"lib513s.lib"

	.SECTION	DATA, DATA, ALIGN=2

	.ALIGN	2
	.GLOBAL	_n
_n:
	.RES.B	2

	.ALIGN	2
	.GLOBAL	_k
_k:
	.RES.B	2

	.ALIGN	2
	.GLOBAL	_h
_h:
	.RES.B	2

	.ALIGN	2
	.GLOBAL	_g
_g:
	.RES.B	2

	.ALIGN	2
	.GLOBAL	_e
_e:
	.RES.B	2

	.ALIGN	2
	.GLOBAL	_d
_d:
	.RES.B	2

	.ALIGN	2
	.GLOBAL	_c
_c:
	.RES.B	2

	.ALIGN	2
	.GLOBAL	_b
_b:
	.RES.B	2

	.ALIGN	2
	.GLOBAL	_a
_a:
	.RES.B	2

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
_spread:
	LINK	#0
	MOVW	A, @RW3+4
	MOVN	A, #1
	ADDW	A
	MOVW	_a, A
	MOVW	A, @RW3+4
	MOVN	A, #2
	ADDW	A
	MOVW	_b, A
	MOVW	A, @RW3+4
	MOVN	A, #3
	ADDW	A
	MOVW	_c, A
	MOVW	A, @RW3+4
	MOVN	A, #4
	ADDW	A
	MOVW	_d, A
	MOVW	A, @RW3+4
	MOVN	A, #5
	ADDW	A
	MOVW	_e, A
	MOVW	A, @RW3+4
	MOVN	A, #6
	ADDW	A
	MOVW	_g, A
	MOVW	A, @RW3+4
	MOVN	A, #7
	ADDW	A
	MOVW	_h, A
	MOVW	A, @RW3+4
	MOVN	A, #8
	ADDW	A
	MOVW	_k, A
	MOVW	A, _b
	ADDW	_a, A
	MOVW	A, _c
	ADDW	_b, A
	MOVW	A, _d
	ADDW	_c, A
	MOVW	A, _e
	ADDW	_d, A
	MOVW	A, _g
	ADDW	_e, A
	MOVW	A, _h
	ADDW	_g, A
	MOVW	A, _k
	ADDW	_h, A
	MOVW	A, _a
	ADDW	_k, A
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_main
_main:
	LINK	#4
	MOVN	A, #0
	MOVW	@RW3+-2, A
L_4:
	MOVW	A, @RW3+-2
	MOVN	A, #3
	CMPW	A
	BGE16	L_6
	MOVW	A, @RW3+-2
	PUSHW	A
	CALL	_spread
	POPW	AH
	MOVW	A, _n
	BNE	L_8
	INCW	_a
	INCW	_b
	INCW	_c
	INCW	_d
	INCW	_e
	INCW	_g
	INCW	_h
	INCW	_k
	MOVW	A, _b
	ADDW	_a, A
	MOVW	A, _c
	ADDW	_b, A
	MOVW	A, _d
	ADDW	_c, A
	MOVW	A, _e
	ADDW	_d, A
	MOVW	A, _g
	ADDW	_e, A
	MOVW	A, _h
	ADDW	_g, A
	MOVW	A, _k
	ADDW	_h, A
	MOVW	A, _a
	ADDW	_k, A
	MOVW	A, _b
	ADDW	_a, A
	MOVW	A, _c
	ADDW	_b, A
	MOVW	A, _d
	ADDW	_c, A
	MOVW	A, _e
	ADDW	_d, A
L_8:
	INCW	@RW3+-2
	BRA16	L_4
L_6:
	MOVW	A, _a
	BNE	L_10
	MOVN	A, #1
	MOVW	@RW3+-4, A
	BRA	L_11
L_10:
	MOVN	A, #0
	MOVW	@RW3+-4, A
L_11:
	MOVW	A, @RW3+-4
	UNLINK
	RET
	.END
