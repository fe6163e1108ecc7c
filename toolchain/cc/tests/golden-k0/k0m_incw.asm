	.PROGRAM	k0m_incw
	.LIBRARY	"lib513s.lib"

	.SECTION	DATA, DATA, ALIGN=2

	.ALIGN	2
	.GLOBAL	_r
_r:
	.RES.B	2

	.ALIGN	2
	.GLOBAL	_x
_x:
	.RES.B	2
	.GLOBAL	_c
_c:
	.RES.B	1

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_inc
_inc:
	LINK	#0
	INCW	_x
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_dec
_dec:
	LINK	#0
	DECW	_x
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_incc
_incc:
	LINK	#0
	INC	_c
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_cmp
_cmp:
	LINK	#0
	INCW	_x
	MOVW	A, _x
	MOVN	A, #5
	CMPW	A
	BNE	L_9
	MOVN	A, #1
	MOVW	_r, A
L_9:
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_main
_main:
	LINK	#2
	MOVN	A, #4
	MOVW	_x, A
	CALL	_inc
	CALL	_dec
	CALL	_dec
	MOV	_c, #255
	CALL	_incc
	CALL	_cmp
	CALL	_cmp
	MOVW	A, _x
	MOVN	A, #5
	CMPW	A
	BNE	L_13
	MOV	A, _c
	BNE	L_13
	MOVW	A, _r
	MOVN	A, #1
	CMPW	A
	BNE	L_13
	MOVN	A, #0
	MOVW	@RW3+-2, A
	BRA	L_14
L_13:
	MOVN	A, #1
	MOVW	@RW3+-2, A
L_14:
	MOVW	A, @RW3+-2
	UNLINK
	RET
	.END
