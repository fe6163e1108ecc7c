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
;-------begin_of_function
	.GLOBAL	_main
_main:
	LINK	#2
	MOVN	A, #6
	MOVW	_x, A
	MOVN	A, #3
	MOVW	_y, A
	CALL	_add
	CALL	_and
	CALL	_neg
	CALL	_inv
	MOV	_sc, #226
	CALL	_addc
	MOVW	A, _x
	BNE	L_15
	MOVX	A, _sc
	CBNE	A, #-10, L_15
	MOVN	A, #5
	PUSHW	A
	MOVN	A, #2
	PUSHW	A
	CALL	_sum
	ADDSP	#4
	CWBNE	A, #21, L_15
	MOVN	A, #0
	MOVW	@RW3+-2, A
	BRA	L_16
L_15:
	MOVN	A, #1
	MOVW	@RW3+-2, A
L_16:
	MOVW	A, @RW3+-2
	UNLINK
	RET
	.END
